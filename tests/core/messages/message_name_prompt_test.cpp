// The two name prompts: OK follows the boxes, the text previews the names, only ASCII letters
// enter the boxes, OK stores the names and Cancel keeps them.

#include "assets/frm_but.h"
#include "core/messages/frm_message.h"
#include "core/messages/messages.h"
#include "tests/support/program_fixture.h"
#include "tests/support/toolkit_driver.h"

#include <QApplication>

namespace {

// Builds the three-line preview the prompts show in their text area. The tests pass "Empty" for a
// box that holds nothing, so Preview("Empty", "Lee", "Empty") is what the window shows once "Lee"
// is typed into the last-name box alone.
QString Preview(const QString &first, const QString &last, const QString &nick) {
  return "First Name: " + first + "\r\nLast Name: " + last + "\r\nNick Name : " + nick;
}

// Each test sets the key, queues answers on messages and calls Show. The queued answer acts while
// the modal window is up and then gives the reply.
class NamePrompt : public ProgramTest {
protected:
  // The tests of the change prompt set StartingUp back to 0 themselves. The family file path and
  // its folder are put into the fake file system so that storing names has a place to write.
  void SetUp() override {
    p.start.WindowsUserName = "tester";
    p.start.StartingUp = -1; // the first-start prompt comes during start-up
    p.settings.FamilyFilePath = "C:\\Tolvane\\Brenmoor.Tolvane";
    fake.fs.PutFolder("C:\\Tolvane");
  }
  // Shows the prompt for key through MessageProcess and returns after the queued reply has been
  // given.
  void Show(const QString &key) {
    p.message.MessageKey = key;
    MessageProcess(p);
  }
  // Sets the names held before a prompt, so a test can tell whether the reply replaced them or
  // kept them.
  void HoldNames(const QString &first, const QString &last, const QString &nick) {
    p.family.UserFirstName = first;
    p.family.UserLastName = last;
    p.family.UserNickName = nick;
  }
  void ExpectNames(const QString &first, const QString &last, const QString &nick) {
    EXPECT_EQ(p.family.UserFirstName, first);
    EXPECT_EQ(p.family.UserLastName, last);
    EXPECT_EQ(p.family.UserNickName, nick);
  }
};

// The window opens with OK disabled and showing face ImageMZ(0). The steps run in order inside one
// window, so each preview includes what earlier steps typed. Three backspaces erase "Lee". Once
// the first box is emptied as well, no box holds text and OK returns to its disabled face, while
// Cancel keeps ImageMU(2) throughout.
TEST_F(NamePrompt, OkIsEnabledOnlyWhileABoxHoldsTextAndTheTextPreviewsTheNames) {
  struct Step {
    int box;
    QString keys;
    bool okEnabled;
    QString text;
  };
  const Step steps[] = {
      {1, "Lee", true, Preview("Empty", "Lee", "Empty")},
      {0, "Ann", true, Preview("Ann", "Lee", "Empty")},
      {1, "\b\b\b", true, Preview("Ann", "Empty", "Empty")},
      {0, "\b\b\b", false, Preview("Empty", "Empty", "Empty")},
      {2, "Z", true, Preview("Empty", "Empty", "Z")},
  };
  // The checks run inside the answer's callback, while the window is up; the Cancel reply then
  // closes it without storing anything.
  messages.Answer({MessageReply::Cancel, {}, [&](frmMessage &w) {
                     EXPECT_FALSE(w.ImageOK.Enabled());
                     EXPECT_EQ(w.ImageOK.Picture(), frmBut::ImageMZ(0));
                     for (const Step &s : steps) {
                       SCOPED_TRACE(s.text.toStdString());
                       // Type sends the keys one at a time into the box that s.box indexes: 0 is
                       // the first name, 1 the last name and 2 the nick name.
                       tk::test::Type(w.TextName[s.box], s.keys);
                       EXPECT_EQ(w.ImageOK.Enabled(), s.okEnabled);
                       EXPECT_EQ(w.ImageOK.Picture(),
                                 s.okEnabled ? frmBut::ImageMU(2) : frmBut::ImageMZ(0));
                       EXPECT_EQ(w.ImageCancel.Picture(), frmBut::ImageMU(2));
                       EXPECT_EQ(w.TextMessage.Text(), s.text);
                     }
                   }});
  Show("MessageGetUserName");
}

// Every way of putting text into a box is filtered the same way: anything outside the ASCII
// letters is dropped. So "Jo 3-h.n!" becomes "John" and "Zoë" keeps only "Zo". OK then stores the
// filtered first name and leaves the other two names empty.
TEST_F(NamePrompt, OnlyAsciiLettersEnterTheBoxesHoweverTheTextArrives) {
  struct Case {
    const char *way;
    std::function<void(tk::TextBox &)> enter;
    QString expected;
  };
  const Case cases[] = {
      {"typed", [](tk::TextBox &b) { tk::test::Type(b, "Jo 3-h.n!"); }, "John"},
      {"typed, not ASCII", [](tk::TextBox &b) { tk::test::Type(b, "Zoë"); }, "Zo"},
      {"dropped", [](tk::TextBox &b) { tk::test::DropText(b, "Mary-Ann 2"); }, "MaryAnn"},
      {"set", [](tk::TextBox &b) { b.setText("O'Neil\r\n"); }, "ONeil"},
  };
  // Each case opens its own window, and its answer is queued before Show because MessageProcess
  // does not return until the reply.
  for (const Case &c : cases) {
    SCOPED_TRACE(c.way);
    messages.Answer({MessageReply::OK, {}, [&](frmMessage &w) {
                       c.enter(w.TextName[0]);
                       EXPECT_EQ(w.TextName[0].Text(), c.expected);
                       EXPECT_EQ(w.TextMessage.Text(), Preview(c.expected, "Empty", "Empty"));
                     }});
    Show("MessageGetUserName");
    ExpectNames(c.expected, "", "");
  }
}

TEST_F(NamePrompt, OkStoresTheTypedNamesAndCancelKeepsTheNamesHeld) {
  struct Case {
    MessageReply reply;
    QStringList typed;
    QStringList expected;
  };
  const Case cases[] = {
      {MessageReply::OK, {"Ann", "", "Nan"}, {"Ann", "", "Nan"}},
      {MessageReply::Cancel, {"Ann", "", "Nan"}, {"Old", "Family", "Names"}},
      {MessageReply::Close, {"Ann", "", "Nan"}, {"Old", "Family", "Names"}},
  };
  for (const Case &c : cases) {
    HoldNames("Old", "Family", "Names");
    // The answer types its three texts into the boxes before replying. Close keeps the held names
    // just as Cancel does, and every reply clears the key slot.
    messages.Answer({c.reply, c.typed, {}});
    Show("MessageGetUserName");
    ExpectNames(c.expected[0], c.expected[1], c.expected[2]);
    EXPECT_EQ(p.message.MessageKey, "");
  }
}

// The user types the first name at once, and Tab goes on to the last name, then the nick name.
TEST_F(NamePrompt, OpensInTheFirstNameBoxAndTabGoesFirstLastNick) {
  messages.Answer({MessageReply::Cancel, {}, [](frmMessage &w) {
                     QApplication::processEvents(); // the window comes up and takes the focus
                     EXPECT_TRUE(w.TextName[0].HasFocus());
                     // Each Tab is pressed in the box that should hold the focus at that point, so
                     // the loop checks the moves from box 0 to 1 and from 1 to 2.
                     for (int next = 1; next < 3; ++next) {
                       SCOPED_TRACE(next);
                       tk::test::PressKey(w.TextName[next - 1], Qt::Key_Tab);
                       EXPECT_TRUE(w.TextName[next].HasFocus());
                     }
                   }});
  Show("MessageGetUserName");
}

// The first window gets a carriage return while every box is empty: OK is disabled, so the window
// stays loaded until the queued Cancel. The second window is driven through modals.Next: typing
// "Kay" enables OK and the carriage return after it presses OK, storing "Kay" as the last name.
TEST_F(NamePrompt, EnterPressesOkOnlyWhenOkIsEnabled) {
  messages.Answer({MessageReply::Cancel, {}, [](frmMessage &w) {
                     tk::test::Type(w.TextName[0], "\r");
                     EXPECT_TRUE(w.Loaded()); // OK disabled: Enter does nothing
                   }});
  Show("MessageGetUserName");

  // No reply is queued for this window; it closes only through the Enter typed after "Kay".
  messages.modals.Next<frmMessage>([](frmMessage &w) { tk::test::Type(w.TextName[1], "Kay\r"); });
  Show("MessageGetUserName");
  ExpectNames("", "Kay", "");
}

// Outside start-up the change prompt fills the boxes with the names held, selects the whole first
// name and enables OK even when every box is blank. Its text previews the names, with "Empty" for
// a blank one. When all three are blank it shows the plain request to type a name instead.
TEST_F(NamePrompt, TheChangePromptComesFilledWithOkEnabledEvenWithNoNames) {
  p.start.StartingUp = 0;
  struct Case {
    QStringList held;
    QString text;
  };
  const Case cases[] = {
      {{"Ann", "", "Nan"}, Preview("Ann", "Empty", "Nan")},
      {{"", "", ""}, "Please type your name above. Use only alphabets please."},
  };
  for (const Case &c : cases) {
    HoldNames(c.held[0], c.held[1], c.held[2]);
    messages.Answer({MessageReply::Cancel, {}, [&](frmMessage &w) {
                       for (int i = 0; i < 3; ++i) {
                         EXPECT_EQ(w.TextName[i].Text(), c.held[i]);
                       }
                       // A selection as long as the first name means typing replaces the whole
                       // name.
                       EXPECT_EQ(w.TextName[0].SelLength(), c.held[0].size());
                       EXPECT_TRUE(w.ImageOK.Enabled());
                     }});
    Show("MessageChangeUserName");
    ASSERT_FALSE(messages.shown.empty());
    EXPECT_EQ(messages.shown.back().text, c.text);
    ExpectNames(c.held[0], c.held[1], c.held[2]);
  }
}

// Nothing is typed into the first box, so "Ann" stays. End puts the caret after "Lee", so the
// three backspaces erase it before "Bo" is typed, and "Annie" fills the empty nick box. OK then
// updates the names held and the saved family record, and writes the family file, which is the
// only file written.
TEST_F(NamePrompt, OkOnTheChangePromptStoresAndWritesTheNames) {
  p.start.StartingUp = 0;
  HoldNames("Ann", "Lee", "");
  messages.Answer({MessageReply::OK, {"", "\b\b\bBo", "Annie"}, [](frmMessage &w) {
                     tk::test::PressKey(w.TextName[1], Qt::Key_End);
                   }});
  Show("MessageChangeUserName");

  ExpectNames("Ann", "Bo", "Annie");
  EXPECT_EQ(p.family.FamilyRecordSaved.FirstName, "Ann");
  EXPECT_EQ(p.family.FamilyRecordSaved.LastName, "Bo");
  EXPECT_EQ(p.family.FamilyRecordSaved.NickName, "Annie");
  EXPECT_EQ(fake.fs.PathsOf("WriteFile"), std::vector<QString>{p.settings.FamilyFilePath});
}

// Cancel drops the typed "Zed": the held names stay and no file is written.
TEST_F(NamePrompt, CancelOnTheChangePromptWritesNothing) {
  p.start.StartingUp = 0;
  HoldNames("Ann", "Lee", "");
  messages.Answer({MessageReply::Cancel, {"Zed", "", ""}, {}});
  Show("MessageChangeUserName");
  ExpectNames("Ann", "Lee", "");
  EXPECT_TRUE(fake.fs.PathsOf("WriteFile").empty());
}

} // namespace
