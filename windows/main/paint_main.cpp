#include "assets/frm_hid.h"
#include "core/messages/message_trap.h"
#include "core/program.h"
#include "windows/main/frm_main.h"
#include "windows/window_painting.h"

// The square buttons and the round button are not painted here: the bar's hover poll gives them
// the new theme's faces at its next tick.
void ThemeApplyOnMain(Program &p, frmMain &window, int t) {
  MessageTrap(p, QStringLiteral("Pexolar:Bug:ThemeApplyOnMain"), [&] {
    window.WakeHoverPoll();
    const ThemeState &theme = p.theme;
    window.setBackColor(theme.ThemeColorBack);
    for (tk::TextBox *box : {&window.TextMain, &window.TextWebUrl, &window.TextWebName}) {
      box->setBackColor(theme.ThemeColorTextBack);
      box->setForeColor(theme.ThemeColorTextFore);
    }
    window.PictureShowQuick.setPicture(p.windows.QuickShown != 0 ? theme.PicToggleOn
                                                                 : theme.PicToggleOff);
    window.PictureBackZero.setPicture(frmHid::ImageBackZero(t));
    window.PictureBackMain.setPicture(frmHid::ImageBackMain(t));
    window.PictureBackWeb.setPicture(frmHid::ImageBackWeb(t));
    window.LabelWebURL.setForeColor(theme.ThemeColorText);
    window.LabelWebName.setForeColor(theme.ThemeColorText);
  });
}
