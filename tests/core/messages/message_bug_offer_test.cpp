// The offer to mail a bug report: its display, Yes mailing the tag, No, a mail that cannot open,
// and which failures are offered every time and which once.

#include "tests/core/messages/message_test_fixture.h"

namespace {

class BugOffer : public MessageTest {
protected:
  void ExpectStateCleared() {
    EXPECT_EQ(p.message.MessageTitle, "");
    EXPECT_EQ(p.message.MessageText, "");
    EXPECT_EQ(p.message.MessageButtons, "");
    EXPECT_EQ(p.message.MessageInputMode, "");
    EXPECT_EQ(p.message.MessageBugPending, 0);
    EXPECT_EQ(p.message.Window(), nullptr);
  }
};

TEST_F(BugOffer, ShowsTheTagBetweenEmptyLinesWithYesAndNoAndNoNameBoxes) {
  p.message.MessageInputMode = "Input012"; // left over by a name prompt whose reply failed
  messages.Answer({MessageReply::Cancel, {}, [&](frmMessage &) {
                     EXPECT_EQ(p.message.MessageBugPending, -1);
                     EXPECT_EQ(p.message.MessageButtons, "YesNo");
                   }});
  ReportBug("Pexolar:Bug:ControlDataGet");

  ASSERT_EQ(messages.shown.size(), 1u);
  const ShownMessage &m = messages.shown[0];
  EXPECT_EQ(m.text, "There was some error.\r\nIt will be helpful if you please report it.\r\n"
                    "To report, just include the following message in your email :\r\n\r\n"
                    "Pexolar:Bug:ControlDataGet\r\n\r\nDo you want to report this bug now?");
  EXPECT_EQ(m.caption, "New Message");
  EXPECT_EQ(m.title, "tester");
  EXPECT_EQ(m.okCaption, "Yes");
  EXPECT_EQ(m.cancelCaption, "No");
  EXPECT_TRUE(m.okEnabled);
  EXPECT_TRUE(m.cancelEnabled);
  EXPECT_FALSE(m.nameBoxesShown);
}

TEST_F(BugOffer, YesMailsTheTagAndBothRepliesClearTheStateAndRestoreTheTimer) {
  struct Case {
    MessageReply reply;
    std::vector<QString> mailed;
  };
  const Case cases[] = {
      {MessageReply::OK,
       {"mailto:feedback@pexolar.example?subject=Pexolar - Found Bug"
        "&body=Pexolar:Bug:ControlDataGet"}},
      {MessageReply::Cancel, {}},
      {MessageReply::Close, {}},
  };
  for (const Case &c : cases) {
    fake.launcher.calls.clear();
    ui.calls.clear();
    messages.Answer(c.reply);
    ReportBug("Pexolar:Bug:ControlDataGet");

    EXPECT_EQ(fake.launcher.PathsOf("ShellOpen"), c.mailed);
    EXPECT_EQ(p.message.MessageKey, "");
    ExpectStateCleared();
    EXPECT_EQ(ui.calls, QStringList({"SetTimerOnTopEnabled(false)", "ActionAlwaysOnTopOffMain",
                                     "ThemeApplyOnMessage(0)", "SetTimerOnTopEnabled(true)"}));
  }
}

TEST_F(BugOffer, AMailThatCannotOpenLeavesItsTagAndShowsNothingMore) {
  fake.launcher.shellOpenResult = 2;
  messages.Answer(MessageReply::OK);
  ReportBug("Pexolar:Bug:ActionListAddNew");

  EXPECT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(p.message.MessageKey, "ProgramStartError:Pexolar:Bug:ActionContactTolva");
  ExpectStateCleared();
  EXPECT_TRUE(ui.timerOnTopEnabled);
}

// A failure of the user's own action is offered as often as the user tries; one raised by a
// timer's tick comes back by itself at every tick and is offered once per tag and run.
TEST_F(BugOffer, AUsersFailureIsOfferedEveryTimeATicksOnlyOncePerTag) {
  struct Step {
    const char *tag;
    bool inTick;
    bool offered;
  };
  const Step steps[] = {
      {"Pexolar:Bug:ActionListAddNew", false, true},
      {"Pexolar:Bug:ActionListAddNew", false, true},
      {"Pexolar:Bug:ActionAlwaysOnTopOn", true, true},
      {"Pexolar:Bug:ActionAlwaysOnTopOn", true, false},
      {"Pexolar:Bug:ActionListAddNew", true, true},
      {"Pexolar:Bug:ActionListAddNew", true, false},
      // offered in a tick, still offered when the user's own action fails the same way
      {"Pexolar:Bug:ActionAlwaysOnTopOn", false, true},
      {"Pexolar:Bug:ActionListAddNew", false, true},
  };
  for (const Step &s : steps) {
    SCOPED_TRACE(std::string(s.tag) + (s.inTick ? " in a tick" : " by the user"));
    const std::size_t before = messages.shown.size();
    if (s.offered)
      messages.Answer(MessageReply::Cancel);
    if (s.inTick)
      ReportBugInTick(s.tag);
    else
      ReportBug(s.tag);
    ASSERT_EQ(messages.shown.size(), before + (s.offered ? 1 : 0));
  }
}

TEST_F(BugOffer, AFailingOfferWindowIsOfferedOnceAndTheMessageStillShows) {
  // The painter traps its failure and reports it, which paints the message window again.
  ui.onThemeApplyOnMessage = [this](int) {
    p.message.MessageKey = "Pexolar:Bug:ThemeApplyOnMessage";
    MessageBug(p);
  };
  messages.Answer(MessageReply::Cancel); // the offer for the painter's failure
  messages.Answer(MessageReply::OK);     // then the message asked for
  p.message.MessageKey = "MessageDriveNotReady";
  MessageProcess(p);

  ASSERT_EQ(messages.shown.size(), 2u);
  EXPECT_EQ(messages.shown[0].key, "Pexolar:Bug:ThemeApplyOnMessage");
  EXPECT_EQ(messages.shown[1].key, "MessageDriveNotReady");
  EXPECT_EQ(messages.shown[1].text, "The Drive you are trying to select is not ready.");
  EXPECT_EQ(p.message.MessageKey, "");
}

} // namespace
