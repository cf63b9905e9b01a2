// Closing the pane: the close button, the "Click Me" link and a close by the window manager all
// ask the pane switch to close the open pane; and their faces and colours.

#include "assets/frm_but.h"
#include "core/program.h"
#include "windows/browse/browse_colors.h"
#include "windows/browse/frm_browse.h"
#include "windows/program_windows.h"

namespace {

constexpr int KeyEnter = 13;

} // namespace

void frmBrowse::Form_QueryUnload(int &Cancel, int UnloadMode) {
  if (UnloadMode != tk::vbFormControlMenu)
    return;
  Cancel = -1;
  const int pane = p_.windows.OpenPaneIndex;
  if (pane == PaneAddItem || pane == PaneOpen)
    w_.Panes.CloseOpenPane();
  else
    Hide(); // shown without a pane of its own: nothing to tell the bar
}

void frmBrowse::PictureAddCancel_Click() { w_.Panes.CloseOpenPane(); }

void frmBrowse::LabelAddCancel_Click() { w_.Panes.CloseOpenPane(); }

void frmBrowse::PictureAddCancel_KeyPress(int &KeyAscii) {
  if (KeyAscii == KeyEnter)
    w_.Panes.CloseOpenPane();
}

void frmBrowse::PictureAddCancel_MouseDown() {
  PictureAddCancel.setPicture(frmBut::ImageMStar(p_.theme.ThemeIndex));
}

void frmBrowse::PictureAddCancel_MouseUp() {
  PictureAddCancel.setPicture(frmBut::ImageMX(p_.theme.ThemeIndex));
}

void frmBrowse::LabelAddCancel_MouseMove() {
  LabelAddCancel.setForeColor(AddCancelHoverColor(p_.theme));
}

void frmBrowse::FrameHideWindow_MouseMove() {
  LabelAddCancel.setForeColor(AddCancelColor(p_.theme));
}
