/*
 * Recolours the help window for theme t. The window background and ImageMe are loaded for t, the
 * topic area, the help picture and the About frame take the theme's back colour, and the text box
 * takes the box colours. Every label takes a foreground colour from the theme. The whole pass runs
 * inside MessageTrap under its own bug key.
 */
#include "assets/frm_back.h"
#include "assets/frm_but.h"
#include "core/messages/message_trap.h"
#include "core/program.h"
#include "windows/help/frm_help.h"
#include "windows/help/help_colors.h"
#include "windows/window_painting.h"

// All labels of the help window are transparent: they take a text colour only. The topic shown
// keeps its mark through a repaint.
void ThemeApplyOnHelp(Program &p, frmHelp &window, int t) {
  MessageTrap(p, QStringLiteral("Pexolar:Bug:ThemeApplyOnHelp"), [&] {
    const ThemeState &theme = p.theme;
    for (tk::Line *line : {&window.LineTopicA, &window.LineTopicB, &window.LineTopicC}) {
      line->setBorderColor(theme.ThemeColorAccent);
    }
    // The pictures are taken for t as well as the colours, so a theme change replaces them too.
    window.setPicture(frmBack::ImageBack(t));
    window.ImageMe.setPicture(frmBut::ImageMe(t));
    window.PictureTopic.setBackColor(theme.ThemeColorBack);
    window.PictureHelpMe.setBackColor(theme.ThemeColorBack);
    window.FrameHelpAbout.setBackColor(theme.ThemeColorBack);
    window.TextHelp.setBackColor(theme.ThemeColorBoxBack);
    window.TextHelp.setForeColor(theme.ThemeColorBoxText);
    window.LabelHelpWelcome.setForeColor(theme.ThemeColorAlert);
    window.LabelHelpHeading.setForeColor(theme.ThemeColorAccent);
    window.LabelHelpExit.setForeColor(theme.ThemeColorAccent);
    window.LabelHelpHello.setForeColor(theme.ThemeColorText);
    // The online label's colour comes from HelpOnlineColor with the theme and t, not from a single
    // theme field.
    window.LabelHelpOnline.setForeColor(HelpOnlineColor(theme, t));
    window.LabelHelpNickName.setForeColor(theme.ThemeColorText);
    window.LabelHelpAppNameA.setForeColor(theme.ThemeColorAccent);
    for (tk::Label *label :
         {&window.LabelHelpAppNameB, &window.LabelHelpAppVersion, &window.LabelHelpExtraA,
          &window.LabelHelpExtraB, &window.LabelHelpExtraC}) {
      label->setForeColor(theme.ThemeColorText);
    }
    window.LabelHelpExtraD.setForeColor(theme.ThemeColorAccent);
    // Every LabelNoUse entry is coloured as plain text; its index plays no part.
    window.LabelNoUse.ForEach(
        [&](int, tk::Label &label) { label.setForeColor(theme.ThemeColorText); });
    // HelpTopicColor gets both the caption's index k and window.TopicIndex, so each repaint works
    // the mark out again from the topic the window holds now.
    window.LabelHelpTopic.ForEach([&](int k, tk::Label &label) {
      label.setForeColor(HelpTopicColor(theme, t, k, window.TopicIndex));
    });
  });
}
