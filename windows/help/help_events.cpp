// The help window's handlers: choosing a topic, the hover marks, the links and the drag.

#include "core/build_settings.h"
#include "core/commands/launchers.h"
#include "core/messages/messages.h"
#include "core/program.h"
#include "windows/background_drag.h"
#include "windows/help/frm_help.h"
#include "windows/help/help_colors.h"
#include "windows/help/help_topics.h"
#include "windows/help/help_window.h"

namespace {

// Opens the address through the launcher; a failure is offered as a bug report.
void OpenAddress(Program &p, const QString &address) {
  p.message.MessageKey = ActionProgramStartA(p, address);
  if (!p.message.MessageKey.isEmpty())
    MessageBug(p);
}

} // namespace

void frmHelp::Form_MouseMove(int Button, int, int, int) {
  BackgroundMouseMove(p_, *this, Button, owner_.HelpPosKnown, owner_.HelpTop, owner_.HelpLeft);
}

void frmHelp::LabelHelpTopic_Click(int Index) {
  PictureHelpMe.setVisible(false);
  TopicIndex = Index;
  LabelHelpTopic.ForEach([&](int k, tk::Label &label) {
    label.setForeColor(HelpTopicColor(p_.theme, p_.theme.ThemeIndex, k, TopicIndex));
  });
  const bool about = Index == HelpTopicAbout;
  TextHelp.setVisible(!about);
  SetHeading(about ? QString() : LabelHelpTopic[Index].Caption());
  FrameHelpAbout.setVisible(about);
  if (!about)
    TextHelp.setText(HelpTopicText(Index));
}

void frmHelp::LabelHelpTopic_MouseMove(int Index) {
  LabelHelpTopic.ForEach(
      [&](int k, tk::Label &label) { label.setFontUnderline(k == Index && Index != TopicIndex); });
}

void frmHelp::PictureTopic_MouseMove() {
  LabelHelpExit.setFontUnderline(false);
  LabelHelpTopic.ForEach([](int, tk::Label &label) { label.setFontUnderline(false); });
}

void frmHelp::LabelHelpExit_MouseMove() { LabelHelpExit.setFontUnderline(true); }

void frmHelp::LabelHelpExtraD_MouseMove() { LabelHelpExtraD.setFontUnderline(true); }

void frmHelp::FrameHelpAbout_MouseMove() { LabelHelpExtraD.setFontUnderline(false); }

void frmHelp::LabelHelpOnline_MouseMove() {
  LabelHelpOnline.setForeColor(HelpOnlineHoverColor(p_.theme, p_.theme.ThemeIndex));
}

void frmHelp::PictureHelpMe_MouseMove() {
  LabelHelpOnline.setForeColor(HelpOnlineColor(p_.theme, p_.theme.ThemeIndex));
}

void frmHelp::LabelHelpExit_Click() { Unload(); }

// The window is closed before the page opens, so a failure is reported without it. Unloading
// leaves this object alive until the event being handled is over (see HelpWindow).
void frmHelp::LabelHelpOnline_Click() {
  Unload();
  OpenAddress(p_, BuildSettings::HelpPage);
}

void frmHelp::LabelHelpExtraD_Click() { OpenAddress(p_, BuildSettings::MakerWebSite); }
