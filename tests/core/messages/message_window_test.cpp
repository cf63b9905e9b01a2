// The message window itself: its layout, its button faces before and after start-up, the message
// text that takes no input, and Enter and Escape as the OK and Cancel replies.

#include "assets/frm_but.h"
#include "core/messages/frm_message.h"
#include "core/messages/messages.h"
#include "tests/support/program_fixture.h"
#include "tests/support/toolkit_driver.h"

namespace {

// Fixture for the message window tests. SetUp gives the theme's green, disabled and pressed
// pictures their own 14x14 images, so a face can be compared with a theme picture by equality.
// Show sets the message key and runs MessageProcess, so each test must queue its reply and any
// window callback with messages.Answer before calling Show.
class MessageWindow : public ProgramTest {
protected:
  void SetUp() override {
    // A message without a title of its own shows this name in its window title, as in "tester -
    // Pexolar" in the title test.
    p.start.WindowsUserName = "tester";
    // Stand-ins for the theme's pictures, told apart from the bank's start-up faces.
    p.theme.PicMidUp.at(ButtonGreen) = tk::Picture(QImage(14, 14, QImage::Format_ARGB32));
    p.theme.PicMidDisabled = tk::Picture(QImage(14, 14, QImage::Format_ARGB32));
    p.theme.PicMidDown = tk::Picture(QImage(14, 14, QImage::Format_ARGB32));
  }
  // The queued callback receives the frmMessage that MessageProcess shows, so every check on
  // controls is made inside that callback.
  void Show(const QString &key) {
    p.message.MessageKey = key;
    MessageProcess(p);
  }
};

// The screen is 1600x900 pixels at 12 twips each, which is 19200x10800 twips. The 5400x8652 window
// is therefore expected at left (19200-5400)/2 = 6900 and top (10800-8652)/2 = 1074.
TEST_F(MessageWindow, OpensCentredWithItsControlsWhereTheLayoutPutsThem) {
  // Pairs a name for SCOPED_TRACE with an accessor, so one loop can check the rectangle of every
  // control in twips.
  struct Place {
    const char *name;
    std::function<tk::Control &(frmMessage &)> control;
    int left, top, width, height;
  };
  // The accessors return references into the window they are given, so they are only called inside
  // the callback, while that window exists.
  const Place places[] = {
      {"LabelMsgFormCaption", [](frmMessage &w) -> tk::Control & { return w.LabelMsgFormCaption; },
       240, 240, 1884, 192},
      {"LabelCancel", [](frmMessage &w) -> tk::Control & { return w.LabelCancel; }, 4272, 240, 588,
       192},
      {"ImageCancel", [](frmMessage &w) -> tk::Control & { return w.ImageCancel; }, 4920, 240, 168,
       168},
      {"LabelName(0)", [](frmMessage &w) -> tk::Control & { return w.LabelName[0]; }, 240, 840, 972,
       252},
      {"LabelName(1)", [](frmMessage &w) -> tk::Control & { return w.LabelName[1]; }, 1920, 840,
       972, 252},
      {"LabelName(2)", [](frmMessage &w) -> tk::Control & { return w.LabelName[2]; }, 3600, 840,
       924, 192},
      {"TextName(0)", [](frmMessage &w) -> tk::Control & { return w.TextName[0]; }, 240, 1080, 1572,
       285},
      {"TextName(1)", [](frmMessage &w) -> tk::Control & { return w.TextName[1]; }, 1920, 1080,
       1572, 285},
      {"TextName(2)", [](frmMessage &w) -> tk::Control & { return w.TextName[2]; }, 3600, 1080,
       1572, 285},
      // the title spans the text below it: a prompt's title or a name is wider than 936 twips
      {"LabelHead", [](frmMessage &w) -> tk::Control & { return w.LabelHead; }, 240, 1680, 4932,
       192},
      {"TextMessage", [](frmMessage &w) -> tk::Control & { return w.TextMessage; }, 240, 1920, 4932,
       6132},
      {"LabelOK", [](frmMessage &w) -> tk::Control & { return w.LabelOK; }, 4608, 8160, 252, 192},
      {"ImageOK", [](frmMessage &w) -> tk::Control & { return w.ImageOK; }, 4920, 8160, 168, 168},
  };
  fake.system.screenTwips = QSize(1600 * 12, 900 * 12);
  // The OK reply closes the window after the callback has checked the layout.
  messages.Answer({MessageReply::OK, {}, [&](frmMessage &w) {
                     EXPECT_EQ(w.Width(), 5400);
                     EXPECT_EQ(w.Height(), 8652);
                     // Centred on the screen.
                     EXPECT_EQ(w.Left(), (19200 - 5400) / 2);
                     EXPECT_EQ(w.Top(), (10800 - 8652) / 2);
                     for (const Place &place : places) {
                       SCOPED_TRACE(place.name);
                       const tk::Control &c = place.control(w);
                       EXPECT_EQ(c.Left(), place.left);
                       EXPECT_EQ(c.Top(), place.top);
                       EXPECT_EQ(c.Width(), place.width);
                       EXPECT_EQ(c.Height(), place.height);
                     }
                     // The name labels carry their captions even in a message that hides them:
                     // MessageDriveNotReady leaves LabelName[0] invisible.
                     EXPECT_EQ(w.LabelName[0].Caption(), "First Name");
                     EXPECT_EQ(w.LabelName[1].Caption(), "Last Name");
                     EXPECT_EQ(w.LabelName[2].Caption(), "Nick Name");
                     EXPECT_FALSE(w.LabelName[0].Visible());
                   }});
  Show("MessageDriveNotReady");
}

// With StartingUp -1 the faces come from frmBut and the painter is not called. The enabled button
// gets ImageMU(2) and the disabled one ImageMZ(0), which swap between the OK-only message and the
// first-name prompt. With 0, only the call ThemeApplyOnMessage(4) is recorded, and both faces
// equal a default tk::Picture.
TEST_F(MessageWindow, ButtonFacesComeFromTheBankDuringStartUpAndFromThePainterAfter) {
  struct Case {
    int startingUp;
    const char *key;
    tk::Picture ok, cancel;
    QStringList painted;
  };
  const Case cases[] = {
      {-1, "MessageDriveNotReady", frmBut::ImageMU(2), frmBut::ImageMZ(0), {}},
      {-1, "MessageGetUserName", frmBut::ImageMZ(0), frmBut::ImageMU(2), {}},
      {0, "MessageDriveNotReady", {}, {}, {"ThemeApplyOnMessage(4)"}},
  };
  p.theme.ThemeIndex = 4;
  for (const Case &c : cases) {
    SCOPED_TRACE(std::to_string(c.startingUp) + c.key);
    // Cleared for each case, so only this case's painter calls are compared.
    ui.calls.clear();
    p.start.StartingUp = c.startingUp;
    // Close is queued without a callback, because only the recorded faces are checked.
    messages.Answer(MessageReply::Close);
    Show(c.key);
    // shown.back() is the record of the window this case just showed.
    EXPECT_EQ(messages.shown.back().okFace, c.ok);
    EXPECT_EQ(messages.shown.back().cancelFace, c.cancel);
    EXPECT_EQ(ui.calls, c.painted);
  }
}

// Each button is pressed, then released at (-20,-20), outside the button. Its face must turn to
// the pressed picture and back again without a click, so the window stays up for the next button
// and for the queued OK reply.
TEST_F(MessageWindow, APressedButtonShowsThePressedFaceUntilReleased) {
  struct Case {
    int startingUp;
    tk::Picture pressed, released;
  };
  // The second row reads the theme pictures that SetUp assigned, which is why the table is built
  // inside the test body.
  const Case cases[] = {
      {-1, frmBut::ImageMD(1), frmBut::ImageMU(2)},
      {0, p.theme.PicMidDown, p.theme.PicMidUp.at(ButtonGreen)},
  };
  for (const Case &c : cases) {
    p.start.StartingUp = c.startingUp;
    messages.Answer({MessageReply::OK, {}, [&](frmMessage &w) {
                       // MessageChangeUserName is shown because its OK and Cancel buttons both
                       // take presses.
                       for (tk::Image *button : {&w.ImageOK, &w.ImageCancel}) {
                         tk::test::Press(*button);
                         EXPECT_EQ(button->Picture(), c.pressed);
                         tk::test::Release(*button, QPoint(-20, -20)); // off the button: no click
                         EXPECT_EQ(button->Picture(), c.released);
                       }
                     }});
    Show("MessageChangeUserName");
  }
}

// Typing "A" enables OK and gives it the green theme face. A backspace empties the box, so OK
// falls back to PicMidDisabled, while Cancel stays green throughout. The Cancel reply then closes
// the prompt.
TEST_F(MessageWindow, AfterStartUpTheNameBoxesGiveTheButtonsTheThemeFaces) {
  messages.Answer({MessageReply::Cancel, {}, [&](frmMessage &w) {
                     tk::test::Type(w.TextName[0], "A");
                     EXPECT_EQ(w.ImageOK.Picture(), p.theme.PicMidUp.at(ButtonGreen));
                     tk::test::Type(w.TextName[0], "\b");
                     EXPECT_EQ(w.ImageOK.Picture(), p.theme.PicMidDisabled);
                     EXPECT_EQ(w.ImageCancel.Picture(), p.theme.PicMidUp.at(ButtonGreen));
                   }});
  Show("MessageGetUserName");
}

// The window title is the message's own title, or else the user name, followed by " - Pexolar".
TEST_F(MessageWindow, ItsWindowTitleNamesTheMessagesTitleAndTheProgram) {
  struct Case {
    const char *key;
    const char *windowTitle;
  };
  const Case cases[] = {
      {"MessageChangeUserName", "New Name Please - Pexolar"}, // a title of its own
      {"MessageDriveNotReady", "tester - Pexolar"},           // the user's name as its title
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.key);
    messages.Answer(
        {MessageReply::Close, {}, [&](frmMessage &w) { EXPECT_EQ(w.Caption(), c.windowTitle); }});
    Show(c.key);
  }
}

// Typed characters, a backspace, Delete and Ctrl+X all leave the text unchanged. DropText returns
// false because the drop is refused.
TEST_F(MessageWindow, TheMessageTextTakesNoInput) {
  messages.Answer({MessageReply::OK, {}, [&](frmMessage &w) {
                     const QString before = w.TextMessage.Text();
                     tk::test::Type(w.TextMessage, "abc\b ");
                     tk::test::PressKey(w.TextMessage, Qt::Key_Delete);
                     tk::test::PressKey(w.TextMessage, Qt::Key_X, Qt::ControlModifier);
                     EXPECT_EQ(w.TextMessage.Text(), before);
                     EXPECT_FALSE(tk::test::DropText(w.TextMessage, "dropped"));
                     EXPECT_EQ(w.TextMessage.Text(), before);
                   }});
  Show("MessageShortcutCreated");
}

// Enter answers OK (Yes) wherever the focus is in the window, Escape Cancel (No); a message whose
// OK is disabled stays up on Enter.
TEST_F(MessageWindow, EnterIsTheOkReplyAndEscapeTheCancelReply) {
  // OK on the name change writes the names to this file, so its folder must exist in the fake file
  // system.
  p.settings.FamilyFilePath = "C:\\Tolvane\\Brenmoor.Tolvane"; // where OK writes the names
  fake.fs.PutFolder("C:\\Tolvane");
  struct Case {
    const char *message;
    const char *key;
    const char *typed; // into the key's control, "\r" Enter, "\x1b" Escape
    std::function<tk::Control &(frmMessage &)> control;
    bool closed;
    const char *firstName; // kept by the reply
    std::vector<QString> mailed;
  };
  const auto text = [](frmMessage &w) -> tk::Control & { return w.TextMessage; };
  const auto nameBox = [](frmMessage &w) -> tk::Control & { return w.TextName[1]; };
  // The Yes reply to the bug question opens this mailto link through ShellOpen. No other case
  // opens anything.
  const QString mail = "mailto:feedback@pexolar.example?subject=Pexolar - Found Bug"
                       "&body=Pexolar:Bug:ControlDataGet";
  const Case cases[] = {
      {"a message, Enter", "MessageDriveNotReady", "\r", text, true, "Ann", {}},
      {"a message, Escape", "MessageDriveNotReady", "\x1b", text, true, "Ann", {}},
      {"a question, Enter is Yes", "Pexolar:Bug:ControlDataGet", "\r", text, true, "Ann", {mail}},
      {"a question, Escape is No", "Pexolar:Bug:ControlDataGet", "\x1b", text, true, "Ann", {}},
      {"the name change, Enter in the text", "MessageChangeUserName", "\r", text, true, "Zed", {}},
      {"the name change, Enter in a name box",
       "MessageChangeUserName",
       "\r",
       nameBox,
       true,
       "Zed",
       {}},
      {"the name change, Escape in the text",
       "MessageChangeUserName",
       "\x1b",
       text,
       true,
       "Ann",
       {}},
      {"the name change, Escape in a name box",
       "MessageChangeUserName",
       "\x1b",
       nameBox,
       true,
       "Ann",
       {}},
      {"the first name prompt with OK disabled",
       "MessageGetUserName",
       "\r",
       text,
       false,
       "Ann",
       {}},
  };
  // Each case starts from the first name "Ann" and an empty launcher log, so one case's reply
  // cannot show up in the next.
  for (const Case &c : cases) {
    SCOPED_TRACE(c.message);
    p.family.UserFirstName = "Ann";
    fake.launcher.calls.clear();
    // Runs on the next frmMessage shown. Only the name change has a visible first-name box with OK
    // enabled, so only there are "Ann" erased with three backspaces and replaced by "Zed". The key
    // is then typed into the chosen control. A window still loaded afterwards is the first-name
    // prompt, whose OK is disabled, and clicking Cancel closes it so the call can return.
    messages.modals.Next<frmMessage>([&](frmMessage &w) {
      if (w.TextName[0].Visible() && w.ImageOK.Enabled())
        tk::test::Type(w.TextName[0], "\b\b\bZed");
      tk::test::Type(c.control(w), c.typed);
      EXPECT_EQ(!w.Loaded(), c.closed);
      if (w.Loaded())
        w.ImageCancel_Click();
    });
    p.message.MessageKey = c.key;
    // Keys starting with "Pexolar:Bug:" are bug questions and go through MessageBug, which gives
    // them the Yes/No buttons.
    if (p.message.MessageKey.startsWith("Pexolar:Bug:"))
      MessageBug(p);
    else
      MessageProcess(p);
    // Only Enter on the name change keeps "Zed". Escape, or any other message, leaves "Ann".
    EXPECT_EQ(p.family.UserFirstName, c.firstName);
    EXPECT_EQ(fake.launcher.PathsOf("ShellOpen"), c.mailed);
  }
}

} // namespace
