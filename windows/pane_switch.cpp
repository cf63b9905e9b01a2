/*
 * Keeps OpenPaneIndex and the two pane windows in step. Each toggle first resets everything: both
 * windows are hidden, the Add Item / Open window gets its height back, and the bar is restored.
 * Only then does it open the new pane, sending indexes below 2 to ActionSetBrowse and the others
 * to ActionSetChoose. Close and OpenOrReport do the same reset without opening anything.
 */
#include "windows/pane_switch.h"

#include "core/messages/message_trap.h"
#include "core/program.h"
#include "windows/browse/action_set_browse.h"
#include "windows/browse/frm_browse.h"
#include "windows/choose/action_set_choose.h"
#include "windows/choose/frm_choose.h"
#include "windows/main/always_on_top.h"
#include "windows/program_windows.h"

namespace {

constexpr int PaneLaunchList = 2;
constexpr int PaneCount = 5;
// Height that the Add Item / Open window is set back to on every toggle, before any pane opens.
constexpr int PaneWindowHeight = 8652;

} // namespace

PaneSwitch::PaneSwitch(Program &p, ProgramWindows &windows) : p_(p), w_(windows) {}

void PaneSwitch::Toggle(int Index) {
  WindowState &w = p_.windows;
  // Pressing the open pane's button closes it. For example, OpenPaneIndex 3 with Toggle(3) gives
  // -1, while Toggle(1) gives 1.
  w.OpenPaneIndex = w.OpenPaneIndex == Index ? -1 : Index;
  HidePanes();
  if (frmBrowse *browse = w_.MadeBrowse())
    browse->setHeight(PaneWindowHeight);
  w_.Main.RestoreAfterPane();
  if (w.OpenPaneIndex == -1)
    return;

  // Always-on-top stays off while a pane is open. RestoreAfterPane turns it back on according to
  // the option.
  if (p_.settings.OptionAlwaysOnTop != 0)
    ActionAlwaysOnTopOff(p_, w_.Main.hWnd());
  if (w.OpenPaneIndex == PaneLaunchList && !p_.lists.AnyItems()) {
    // Nothing to list: no pane and no message.
    Close();
    return;
  }
  if (w.OpenPaneIndex >= PaneLaunchList)
    ActionSetChoose(p_, w_, w.OpenPaneIndex);
  else
    ActionSetBrowse(p_, w_, w.OpenPaneIndex);
}

void PaneSwitch::CloseOpenPane() {
  const int open = p_.windows.OpenPaneIndex;
  // An index outside 0 to 4 counts as no pane open, so nothing is toggled.
  if (open >= 0 && open < PaneCount)
    Toggle(open);
}

void PaneSwitch::Close() {
  p_.windows.OpenPaneIndex = -1;
  HidePanes();
  w_.Main.RestoreAfterPane();
}

void PaneSwitch::OpenOrReport(const QString &bugTag, const std::function<void()> &prepareAndShow) {
  try {
    prepareAndShow();
  } catch (const platform::Ended &) {
    throw;
  } catch (...) {
    Close();
    MessageTrapReport(p_, bugTag);
  }
}

void PaneSwitch::HidePanes() {
  if (frmBrowse *browse = w_.MadeBrowse())
    browse->Hide();
  if (frmChoose *choose = w_.MadeChoose())
    choose->Hide();
}
