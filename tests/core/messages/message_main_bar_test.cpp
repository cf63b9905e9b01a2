// While a message is up the main bar is off always-on-top; the reply runs the always-on-top timer
// again from the option only when no pane is open, and a message before the main bar exists
// leaves the bar alone.

#include "core/messages/messages.h"
#include "tests/support/program_fixture.h"

namespace {

struct BarCase {
  const char *name;
  bool mainLoaded;
  bool timerOn;
  int noMainWindow;
  int openPane;
  int optionAlwaysOnTop;
  QStringList whileShown; // the bar's calls made when the message came up
  QStringList afterReply; // and those of the reply
};

const BarCase BarCases[] = {
    {"bar on top, no pane",
     true,
     true,
     0,
     -1,
     1,
     {"SetTimerOnTopEnabled(false)", "ActionAlwaysOnTopOffMain"},
     {"SetTimerOnTopEnabled(true)"}},
    {"a pane open stopped the timer", true, false, 0, 2, 1, {}, {}},
    {"always on top is off", true, false, 0, -1, 0, {}, {"SetTimerOnTopEnabled(false)"}},
    {"the bar is not loaded yet", false, false, 0, -1, 1, {}, {}},
    {"the first-start name prompt", true, true, -1, -1, 1, {}, {}},
};

class MessageMainBar : public ProgramTest {
protected:
  void Arrange(const BarCase &c) {
    ui.calls.clear();
    ui.mainLoaded = c.mainLoaded;
    ui.timerOnTopEnabled = c.timerOn;
    p.message.MessageNoMainWindow = c.noMainWindow;
    p.windows.OpenPaneIndex = c.openPane;
    p.settings.OptionAlwaysOnTop = c.optionAlwaysOnTop;
    p.start.StartingUp = -1; // keeps the painter out of the call log
  }
  QStringList BarCalls() const {
    QStringList bar;
    for (const QString &call : ui.calls) {
      if (!call.startsWith("Theme")) {
        bar << call;
      }
    }
    return bar;
  }
};

TEST_F(MessageMainBar, EveryReplyRestoresTheBarOnlyWhereItMay) {
  const std::pair<MessageReply, const char *> replies[] = {
      {MessageReply::OK, "MessageDriveNotReady"},
      {MessageReply::Cancel, "MessageChangeUserName"},
      {MessageReply::Close, "MessageDriveNotReady"},
      {MessageReply::OK, "Pexolar:Bug:Tick"}, // Yes to the bug-report offer
      {MessageReply::Cancel, "Pexolar:Bug:Tock"},
  };
  for (const BarCase &c : BarCases) {
    for (const auto &[reply, key] : replies) {
      SCOPED_TRACE(std::string(c.name) + ", " + key);
      Arrange(c);
      QStringList seenWhileShown;
      messages.Answer({reply, {}, [&](frmMessage &) { seenWhileShown = BarCalls(); }});
      p.message.MessageKey = key;
      if (p.message.MessageKey.startsWith("Pexolar:Bug:")) {
        MessageBug(p);
      } else {
        MessageProcess(p);
      }
      EXPECT_EQ(seenWhileShown, c.whileShown);
      EXPECT_EQ(BarCalls(), c.whileShown + c.afterReply);
    }
  }
}

} // namespace
