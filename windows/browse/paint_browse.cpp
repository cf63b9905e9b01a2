/*
 * Paints the Add Item / Open window for theme t. The background image and the cancel button's face
 * come from that theme's images; every colour comes from the ThemeState in p.theme. The whole pass
 * runs inside MessageTrap under its own bug key.
 */
#include "assets/frm_back.h"
#include "assets/frm_but.h"
#include "core/messages/message_trap.h"
#include "core/program.h"
#include "windows/browse/browse_colors.h"
#include "windows/browse/frm_browse.h"
#include "windows/window_painting.h"

#include <initializer_list>

// The boxes and lists take the box colours; those that take no input at the moment, and the
// disabled file list, the inert ground. The open and add buttons get the disabled face whatever
// their state: the pane's set-up and handlers give them their face afterwards.
void ThemeApplyOnBrowse(Program &p, frmBrowse &window, int t) {
  MessageTrap(p, QStringLiteral("Pexolar:Bug:ThemeApplyOnBrowse"), [&] {
    const ThemeState &theme = p.theme;
    window.setPicture(frmBack::ImageBack(t));
    for (tk::Control *list :
         std::initializer_list<tk::Control *>{&window.DriveWork, &window.DirWork}) {
      list->setForeColor(theme.ThemeColorBoxText);
      list->setBackColor(theme.ThemeColorBoxBack);
    }
    window.FileWork.setForeColor(theme.ThemeColorBoxText);
    // The file list's ground follows its enabled state, which OptionBrowse_Click sets, so a
    // repaint keeps the current type's look.
    window.FileWork.setBackColor(BoxGround(theme, window.FileWork.Enabled()));
    window.TextAddPath.setForeColor(theme.ThemeColorBoxText);
    // The path box takes the input ground only for types from AddTypeEmail on, whose addresses are
    // typed; the picked types keep the inert ground that matches their locked box.
    window.TextAddPath.setBackColor(BoxGround(theme, p.windows.BrowseTypeOption >= AddTypeEmail));
    window.TextAddName.setForeColor(theme.ThemeColorBoxText);
    window.TextAddName.setBackColor(BoxGround(theme, window.TextAddName.Enabled()));
    window.PictureAddCancel.setPicture(frmBut::ImageMX(t));
    window.LabelBrowseBack.setForeColor(theme.ThemeColorAccent);
    window.LabelAddSelectA.setForeColor(theme.ThemeColorText);
    window.LabelOpen.setBackColor(theme.ThemeColorBack);
    window.LabelOpen.setForeColor(theme.ThemeColorText);
    window.PictureNo.setBackColor(theme.ThemeColorBack);
    window.PictureBrowse.setBackColor(theme.ThemeColorBack);
    window.FrameBrowseOption.setBackColor(theme.ThemeColorBack);
    window.FrameBrowseOption.setForeColor(theme.ThemeColorAccent);
    for (tk::Frame *frame : {&window.FrameFindPath, &window.FrameAddPath, &window.FrameAddToList,
                             &window.FrameHideWindow, &window.FrameSelect}) {
      frame->setBackColor(theme.ThemeColorBack);
      frame->setForeColor(theme.ThemeColorText);
    }
    for (tk::Label *hint : {&window.LabelFindPath, &window.LabelAddPath}) {
      hint->setBackColor(theme.ThemeColorBack);
      hint->setForeColor(theme.ThemeColorAccent);
    }
    window.PictureSelectOK.setPicture(theme.PicMidDisabled);
    // The released green face; a find-path press turns it red for the length of the drag.
    window.PictureFindPath.setPicture(theme.PicMidUp.at(ButtonGreen));
    window.PictureAddOK.setPicture(theme.PicMidDisabled);
    window.LabelAddCancel.setForeColor(AddCancelColor(theme));
    // Options 0 to 5 include the hidden sixth one. LabelNoUse has only the five fixed texts 0 to
    // 4, hence the i <= 4 guard.
    for (int i = 0; i <= 5; ++i) {
      window.OptionBrowse[i].setBackColor(theme.ThemeColorBack);
      window.OptionBrowse[i].setForeColor(theme.ThemeColorText);
      if (i <= 4)
        window.LabelNoUse[i].setForeColor(theme.ThemeColorText);
    }
  });
}
