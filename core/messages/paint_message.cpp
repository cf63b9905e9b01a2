#include "core/messages/paint_message.h"
#include "assets/frm_back.h"
#include "core/messages/frm_message.h"
#include "core/messages/message_trap.h"
#include "core/program.h"

// Both buttons take the green face when enabled, whatever they mean (OK or Yes, Cancel or No).
// The message and the name boxes take the box colours, the name being typed included.
void ThemeApplyOnMessage(Program &p, frmMessage &window, int t) {
  MessageTrap(p, QStringLiteral("Pexolar:Bug:ThemeApplyOnMessage"), [&] {
    const ThemeState &theme = p.theme;
    window.setPicture(frmBack::ImageBack(t));
    window.TextMessage.setBackColor(theme.ThemeColorBoxBack);
    window.TextMessage.setForeColor(theme.ThemeColorBoxText);
    for (tk::Image *button : {&window.ImageOK, &window.ImageCancel}) {
      button->setPicture(button->Enabled() ? theme.PicMidUp.at(ButtonGreen) : theme.PicMidDisabled);
    }
    window.LabelMsgFormCaption.setForeColor(theme.ThemeColorAccent);
    window.TextName.ForEach([&](int, tk::TextBox &box) {
      box.setBackColor(theme.ThemeColorBoxBack);
      box.setForeColor(theme.ThemeColorBoxText);
    });
    window.LabelName.ForEach(
        [&](int, tk::Label &label) { label.setForeColor(theme.ThemeColorText); });
    for (tk::Label *label : {&window.LabelHead, &window.LabelCancel, &window.LabelOK}) {
      label->setForeColor(theme.ThemeColorText);
    }
  });
}
