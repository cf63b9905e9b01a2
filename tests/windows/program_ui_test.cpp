/*
 * Checks, over a fake platform, that a message raised after start-up with the program's real
 * windows around it is painted in the theme then current: theme 4's ground, text colours and
 * button faces.
 */
#include "assets/frm_back.h"
#include "core/messages/messages.h"
#include "core/program.h"
#include "core/theme/theme_model.h"
#include "tests/core/messages/message_look.h"
#include "tests/support/fake/fake_platform.h"
#include "windows/program_ui.h"

namespace {

using tk::RGB;

constexpr tk::Color DarkText = RGB(230, 230, 230);

// The program's own windows route the painting to the message window on top.
TEST(MessagePaintingInTheProgram, AMessageAfterStartUpIsPaintedInTheCurrentTheme) {
  platform::fake::FakePlatform fake;
  platform::Platform services = fake.services();
  struct Running {
    // Members are built in declaration order, so p is made first and takes a reference to ui
    // before ui exists; ui is made next and takes p.
    explicit Running(platform::Platform &s) : p(s, ui), ui(p) {}
    Program p;
    ProgramUi ui;
  } running(services);
  Program &p = running.p;
  MessageRecorder messages(p);
  p.start.WindowsUserName = "tester";
  AtStartDefaultColor(p);
  p.theme.ThemeIndex = 4;
  ThemeCreate(p, p.theme.ThemeIndex);

  const MessageLook look = ShowAndLook(messages, [&] {
    p.message.MessageKey = "MessageDriveNotReady";
    MessageProcess(p);
  });
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(look.ground, frmBack::ImageBack(4));
  EXPECT_EQ(look.textBack, RGB(30, 30, 160));
  EXPECT_EQ(look.textFore, DarkText);
  EXPECT_EQ(look.okFace, p.theme.PicMidUp.at(ButtonGreen));
  EXPECT_EQ(look.cancelFace, p.theme.PicMidDisabled);
}

} // namespace
