// A message asked for while another is shown, and fatal messages ending the program.

#include "core/messages/frm_message.h"
#include "tests/core/messages/message_test_fixture.h"

namespace {

using MessageNesting = MessageTest;

// A bug offer raised from inside the name prompt gets its own window, which is the current one
// while it is up. Once that offer is answered, every message field of the outer prompt comes back
// as it was. The outer OK then still stores the typed nick name. The always-on-top timer is turned
// back on exactly once, after the outer reply.
TEST_F(MessageNesting, AMessageOnTopGivesTheOneBelowItsStateBackWhole) {
  MessageContent below;
  QStringList callsAfterInnerReply;
  messages.Answer({MessageReply::OK, {"", "", "Nan"}, [&](frmMessage &outer) {
                     // A copy of the content as the outer window holds it; after the inner reply
                     // it is compared field by field.
                     below = p.message;
                     messages.Answer({MessageReply::Cancel, {}, [&](frmMessage &inner) {
                                        EXPECT_NE(&inner, &outer);
                                        EXPECT_EQ(p.message.Window(), &inner);
                                      }});
                     ReportBug("Pexolar:Bug:TimerTick");
                     callsAfterInnerReply = ui.calls;
                     EXPECT_EQ(p.message.Window(), &outer);
                     EXPECT_EQ(p.message.MessageKey, below.MessageKey);
                     EXPECT_EQ(p.message.MessageTitle, below.MessageTitle);
                     EXPECT_EQ(p.message.MessageText, below.MessageText);
                     EXPECT_EQ(p.message.MessageButtons, below.MessageButtons);
                     EXPECT_EQ(p.message.MessageInputMode, below.MessageInputMode);
                     EXPECT_EQ(p.message.MessageBugPending, below.MessageBugPending);
                     EXPECT_EQ(p.message.MessageFatal, 0);
                   }});
  p.message.MessageKey = "MessageGetUserName";
  MessageProcess(p);

  ASSERT_EQ(messages.shown.size(), 2u);
  EXPECT_EQ(below.MessageKey, "MessageGetUserName");
  EXPECT_EQ(messages.shown[1].key, "Pexolar:Bug:TimerTick");
  // The inner reply left the bar off top: the outer message was still up.
  EXPECT_FALSE(callsAfterInnerReply.contains("SetTimerOnTopEnabled(true)"));
  // The outer OK still acted as the name prompt's OK.
  EXPECT_EQ(p.family.UserFirstName, "");
  EXPECT_EQ(p.family.UserNickName, "Nan");
  EXPECT_EQ(ui.calls.count("SetTimerOnTopEnabled(true)"), 1);
  EXPECT_TRUE(ui.timerOnTopEnabled);
  EXPECT_EQ(p.message.MessageKey, "");
}

// The tag is first offered from a tick. When it is reported again while the name prompt is up, no
// window opens and the prompt's key stays in the slot. The prompt's OK therefore still stores the
// typed last name, and only two windows are shown in all.
TEST_F(MessageNesting, ARepeatedFailureUnderAMessageShowsNothingAndTakesNothingFromIt) {
  messages.Answer(MessageReply::Cancel);
  ReportBugInTick("Pexolar:Bug:TimerTick");

  messages.Answer({MessageReply::OK, {"", "Lee", ""}, [&](frmMessage &) {
                     ReportBug("Pexolar:Bug:TimerTick");
                     EXPECT_EQ(p.message.MessageKey, "MessageGetUserName");
                   }});
  p.message.MessageKey = "MessageGetUserName";
  MessageProcess(p);

  EXPECT_EQ(messages.shown.size(), 2u);
  EXPECT_EQ(p.family.UserLastName, "Lee");
}

// Yes on an offer raised over a fatal message mails the report, and MessageFatal stays -1
// throughout. The offer is a reply to itself, not to the fatal message, so the end still comes
// from the fatal message's own reply.
TEST_F(MessageNesting, AnOfferOnTopOfAFatalMessageIsNoFatalReply) {
  messages.Answer({MessageReply::OK, {}, [&](frmMessage &) {
                     messages.Answer(MessageReply::OK);
                     ReportBug("Pexolar:Bug:TimerTick"); // Yes: mails, the program goes on
                     EXPECT_EQ(fake.launcher.PathsOf("ShellOpen").size(), 1u);
                     EXPECT_EQ(p.message.MessageFatal, -1);
                   }});
  p.message.MessageKey = "MessageMediaUnknown";
  EXPECT_THROW(MessageEnd(p), platform::Ended);
  EXPECT_EQ(messages.shown.size(), 2u);
}

// OK and Close both end the program by throwing platform::Ended. No file is written and the
// always-on-top timer is not turned back on.
TEST_F(MessageNesting, EveryAnswerToAFatalMessageEndsTheProgramAndSavesNothing) {
  for (const MessageReply reply : {MessageReply::OK, MessageReply::Close}) {
    ui.calls.clear();
    messages.Answer(reply);
    p.message.MessageKey = "MessageSmallScreen";
    EXPECT_THROW(MessageEnd(p), platform::Ended);
    EXPECT_TRUE(fake.fs.PathsOf("WriteFile").empty());
    EXPECT_FALSE(ui.calls.contains("SetTimerOnTopEnabled(true)"));
  }
}

// The painter throws only on its first call, so painting fails once while the fatal window is
// being prepared. That failure is offered under the tag ending in MessageAAAct, and after the
// offer is cancelled MessageEnd still throws Ended. The offer is the only window recorded as
// shown.
TEST_F(MessageNesting, AFatalMessageWhoseWindowFailsStillEndsTheProgram) {
  bool failed = false;
  ui.onThemeApplyOnMessage = [&failed](int) {
    // std::exchange returns the old value of failed and sets it to true, so only the first call
    // throws.
    if (!std::exchange(failed, true)) {
      throw std::runtime_error("no pictures");
    }
  };
  messages.Answer(MessageReply::Cancel); // the offer for the window's failure
  p.message.MessageKey = "MessageMediaCDRom";
  EXPECT_THROW(MessageEnd(p), platform::Ended);
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].key, "Pexolar:Bug:MessageAAAct");
}

} // namespace
