#include "assets/frm_back.h"
#include "assets/frm_but.h"
#include "core/messages/message_trap.h"
#include "windows/browse/frm_browse.h"
#include "windows/window_painting.h"

#include <initializer_list>

// The boxes that take no input at the moment, and the disabled file list, take the system
// button-text colour as background. The open and add buttons get the disabled face whatever
// their state: the pane's set-up and handlers give them their face afterwards.
void ThemeApplyOnBrowse(Program &p, frmBrowse &window, int t) {
  MessageTrap(p, QStringLiteral("Pexolar:Bug:ThemeApplyOnBrowse"), [&] {
    const ThemeState &theme = p.theme;
    const auto backOrInert = [&](bool takesInput) {
      return takesInput ? theme.ThemeColorBack : tk::SystemButtonText;
    };
    window.setPicture(frmBack::ImageBack(t));
    for (tk::Control *list :
         std::initializer_list<tk::Control *>{&window.DriveWork, &window.DirWork}) {
      list->setForeColor(theme.ThemeColorText);
      list->setBackColor(theme.ThemeColorBack);
    }
    window.FileWork.setForeColor(theme.ThemeColorText);
    window.FileWork.setBackColor(backOrInert(window.FileWork.Enabled()));
    window.TextAddPath.setForeColor(theme.ThemeColorText);
    window.TextAddPath.setBackColor(backOrInert(p.windows.BrowseTypeOption >= AddTypeEmail));
    window.TextAddName.setForeColor(theme.ThemeColorText);
    window.TextAddName.setBackColor(backOrInert(window.TextAddName.Enabled()));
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
    window.PictureFindPath.setPicture(theme.PicMidUp.at(ButtonGreen));
    window.PictureAddOK.setPicture(theme.PicMidDisabled);
    window.LabelAddCancel.setForeColor(t < 2 ? theme.ColorGreen : theme.ColorLime);
    for (int i = 0; i <= 5; ++i) {
      window.OptionBrowse[i].setBackColor(theme.ThemeColorBack);
      window.OptionBrowse[i].setForeColor(theme.ThemeColorText);
      if (i <= 4)
        window.LabelNoUse[i].setForeColor(theme.ThemeColorText);
    }
  });
}
