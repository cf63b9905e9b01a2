// Painting the message window in the theme: each message after start-up takes the theme's panel,
// colours and green or disabled button faces; a theme change leaves a shown message alone; a
// failure is reported and the message still shows.

#include "assets/frm_back.h"
#include "core/messages/frm_message.h"
#include "core/messages/messages.h"
#include "core/messages/paint_message.h"
#include "core/theme/theme_model.h"
#include "tests/core/messages/message_look.h"
#include "tests/support/fake/fake_platform.h"
#include "tests/support/message_recorder.h"
#include "tests/support/program_fixture.h"

#include <array>
#include <functional>

namespace {

using tk::RGB;

// A program after start-up whose message windows are painted by the real painter.
class MessagePainting : public ProgramTest {
protected:
  void SetUp() override {
    p.start.WindowsUserName = "tester";
    AtStartDefaultColor(p);
    ui.onThemeApplyOnMessage = [this](int t) { ThemeApplyOnMessage(p, *p.message.Window(), t); };
  }
  void BuildTheme(int t) {
    p.theme.ThemeIndex = t;
    ThemeCreate(p, p.theme.ThemeIndex);
  }
  std::function<void()> Process(const char *key) {
    return [this, key] {
      p.message.MessageKey = key;
      MessageProcess(p);
    };
  }
  // The look of a message window as its designer left it.
  MessageLook DesignedLook() {
    frmMessage designed(p);
    return LookOf(designed);
  }
};

// The boxes (the message and the three names) and the labels.
struct ThemeColours {
  int t;
  tk::Color boxBack, boxText, text, accent;
};

const tk::Color LightText = RGB(80, 80, 80), DarkText = RGB(230, 230, 230);
const tk::Color White = RGB(255, 255, 255);
const tk::Color Navy = RGB(30, 30, 160), Lime = RGB(0, 255, 0);

const ThemeColours Themes[] = {
    {0, RGB(192, 192, 192), RGB(48, 48, 48), LightText, Navy},
    {1, RGB(230, 230, 230), LightText, LightText, Navy},
    {2, RGB(150, 85, 105), White, DarkText, Lime},
    {3, RGB(80, 80, 80), DarkText, DarkText, Lime},
    {4, RGB(30, 30, 160), DarkText, DarkText, Lime},
    {5, RGB(70, 104, 118), White, White, RGB(170, 255, 170)},
    {6, RGB(100, 100, 50), DarkText, DarkText, Lime},
};

TEST_F(MessagePainting, AnOkMessageTakesTheThemesPanelColoursAndFaces) {
  for (const ThemeColours &c : Themes) {
    SCOPED_TRACE("theme " + std::to_string(c.t));
    BuildTheme(c.t);
    const MessageLook look = ShowAndLook(messages, Process("MessageDriveNotReady"));

    EXPECT_EQ(look.ground, frmBack::ImageBack(c.t));
    EXPECT_EQ(look.textBack, c.boxBack);
    EXPECT_EQ(look.textFore, c.boxText);
    EXPECT_EQ(look.caption, c.accent);
    for (const tk::Color label : {look.head, look.okLabel, look.cancelLabel}) {
      EXPECT_EQ(label, c.text);
    }
    for (std::size_t i = 0; i < 3; ++i) {
      // The name being typed reads like the message: not in the toolkit's own text colour.
      EXPECT_EQ(look.nameBack.at(i), c.boxBack) << "TextName " << i;
      EXPECT_EQ(look.nameFore.at(i), c.boxText) << "TextName " << i;
      EXPECT_EQ(look.nameLabel.at(i), c.text) << "LabelName " << i;
    }
    EXPECT_EQ(look.okFace, p.theme.PicMidUp.at(ButtonGreen));
    EXPECT_EQ(look.cancelFace, p.theme.PicMidDisabled);
  }
  EXPECT_EQ(messages.shown.size(), std::size(Themes)) << "no failure was reported";
}

// Both buttons are green when enabled, whatever they mean; the disabled one shows the theme's
// disabled face.
TEST_F(MessagePainting, EachButtonSetGivesTheFaceOfEachButtonsState) {
  struct Case {
    const char *buttons;
    std::function<void()> show;
    bool okGreen, cancelGreen;
  };
  const Case cases[] = {
      {"OK", Process("MessageDriveNotReady"), true, false},
      {"Cancel", Process("MessageGetUserName"), false, true},
      {"OKCancel", Process("MessageChangeUserName"), true, true},
      {"YesNo",
       [this] {
         p.message.MessageKey = "Pexolar:Bug:ControlDataGet";
         MessageBug(p);
       },
       true, true},
  };
  BuildTheme(3); // far from the start-up faces, which come from the first theme's pictures
  const tk::Picture green = p.theme.PicMidUp.at(ButtonGreen);
  const tk::Picture disabled = p.theme.PicMidDisabled;
  for (const Case &c : cases) {
    SCOPED_TRACE(c.buttons);
    const MessageLook look = ShowAndLook(messages, c.show, MessageReply::Close);
    EXPECT_EQ(look.okFace, c.okGreen ? green : disabled);
    EXPECT_EQ(look.cancelFace, c.cancelGreen ? green : disabled);
  }
}

// A theme change repaints the loaded windows, never the message window: the one shown keeps its
// look, and the next message takes the new theme.
TEST_F(MessagePainting, AThemeChangeLeavesTheShownMessageAloneAndTheNextOneTakesIt) {
  BuildTheme(0);
  MessageLook afterChange;
  const MessageLook before =
      ShowAndLook(messages, Process("MessageDriveNotReady"), MessageReply::OK, [&](frmMessage &w) {
        ui.calls.clear();
        BuildTheme(5);
        afterChange = LookOf(w);
      });
  EXPECT_EQ(afterChange, before);
  EXPECT_EQ(afterChange.ground, frmBack::ImageBack(0));
  EXPECT_TRUE(ui.calls.contains("ThemeApplyOnMain(5)")) << "the loaded windows were repainted";
  EXPECT_TRUE(ui.calls.filter("ThemeApplyOnMessage").isEmpty());

  const MessageLook next = ShowAndLook(messages, Process("MessageDriveNotReady"));
  EXPECT_EQ(next.ground, frmBack::ImageBack(5));
  EXPECT_EQ(next.textBack, RGB(70, 104, 118));
  EXPECT_EQ(next.okFace, p.theme.PicMidUp.at(ButtonGreen));
}

// A theme index outside the banks fails at the window's panel: the failure is offered once (the
// offer's own painting fails the same way and is not offered again), both windows keep their
// designed look, and the message asked for is still shown.
TEST_F(MessagePainting, AFailureIsReportedAndTheMessageShowsInItsFormerLook) {
  BuildTheme(2);
  p.theme.ThemeIndex = ThemeCount;
  MessageLook offer, message;
  messages.Answer({MessageReply::Cancel, {}, [&](frmMessage &w) { offer = LookOf(w); }});
  messages.Answer({MessageReply::OK, {}, [&](frmMessage &w) { message = LookOf(w); }});
  Process("MessageDriveNotReady")();

  ASSERT_EQ(messages.shown.size(), 2u);
  EXPECT_EQ(messages.shown[0].key, "Pexolar:Bug:ThemeApplyOnMessage");
  EXPECT_EQ(messages.shown[1].key, "MessageDriveNotReady");
  const MessageLook designed = DesignedLook();
  EXPECT_EQ(offer, designed);
  EXPECT_EQ(message, designed);
  EXPECT_EQ(p.message.MessageKey, "") << "the message was answered and cleared";
  EXPECT_EQ(p.message.Window(), nullptr);
}

} // namespace
