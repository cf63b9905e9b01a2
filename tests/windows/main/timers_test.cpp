// The bar's always-on-top tick, which empties a command box left standing.

#include "core/commands/command_box.h"
#include "tests/support/toolkit_driver.h"
#include "tests/windows/main/main_bar_fixture.h"

#include <QWidget>

#include <functional>
#include <ostream>

namespace {

// Each test starts with a file item listed, always on top on, the tick enabled and text standing
// in the command box; Tick fires the timer directly the given number of times.
class IdleEmptying : public MainBarTest {
protected:
  IdleEmptying() {
    AddItem(GroupFile, "notes", "C:\\notes.txt");
    p.settings.OptionAlwaysOnTop = 1;
    Start();
    bar.TimerOnTop.setEnabled(true);
    bar.TextMain.setText("p-calc");
  }
  void Tick(int times) {
    for (int i = 0; i < times; ++i)
      bar.TimerOnTop.Fire();
  }
};

// Sixty ticks that find text leave it; the 61st empties the box, sets IdleTicks back to 0 and
// leaves the bar topmost.
TEST_F(IdleEmptying, TheBoxIsEmptiedAtThe61stTickThatFindsText) {
  Tick(60);
  EXPECT_EQ(bar.TextMain.Text(), "p-calc");
  Tick(1);
  EXPECT_TRUE(bar.TextMain.Text().isEmpty());
  EXPECT_EQ(bar.IdleTicks, 0);
  EXPECT_EQ(p.windows.ChangeByCode, 0);
  EXPECT_TRUE(tk::IsTopmost(bar.hWnd()));
}

struct ChangeCase {
  const char *what;
  std::function<void(frmMain &, Program &)> change; // after 40 counted ticks
  int ticksLeft;                                    // counted ticks the text then still stands
};

void PrintTo(const ChangeCase &c, std::ostream *os) { *os << c.what; }

class IdleAfterChange : public IdleEmptying, public ::testing::WithParamInterface<ChangeCase> {};

// A command being typed is the user's: only 60 ticks without typing empty the box.
TEST_P(IdleAfterChange, CountsFromTheUsersLastChangeOfTheBox) {
  // Forty ticks are counted first, then the change. ticksLeft more ticks must leave the text as
  // the change left it, and one further tick empties it.
  Tick(40);
  GetParam().change(bar, p);
  const QString text = bar.TextMain.Text();
  Tick(GetParam().ticksLeft);
  EXPECT_EQ(bar.TextMain.Text(), text);
  Tick(1);
  EXPECT_TRUE(bar.TextMain.Text().isEmpty());
}

// A write by the program itself does not restart the count: 40 ticks before it plus 20 after make
// the 60, whereas a key typed starts a fresh 60.
INSTANTIATE_TEST_SUITE_P(
    MainBar, IdleAfterChange,
    ::testing::Values(
        ChangeCase{"a key typed",
                   [](frmMain &bar, Program &) { tk::test::Type(bar.TextMain, "x"); }, 60},
        ChangeCase{"the box emptied by hand, nothing counted while empty, then typed again",
                   [](frmMain &bar, Program &) {
                     // The five ticks that find the box empty add nothing, so after typing again
                     // 60 ticks still stand.
                     bar.TextMain.setText(QString());
                     for (int i = 0; i < 5; ++i)
                       bar.TimerOnTop.Fire();
                     tk::test::Type(bar.TextMain, "f-");
                   },
                   60},
        ChangeCase{"the program's own write",
                   [](frmMain &, Program &p) { TextMainSetByCode(p, "p-other"); }, 20}));

// Menu 3 opens a pane and the second click closes it. Only the 30 ticks before and the 30 after
// count, so the 111th fire is the 61st counted and empties the box.
TEST_F(IdleEmptying, NothingIsCountedWhileTheTimerIsStopped) {
  Tick(30);
  bar.PictureMenu_Click(3); // a pane stops the tick
  Tick(50);
  bar.PictureMenu_Click(3);
  Tick(30);
  EXPECT_EQ(bar.TextMain.Text(), "p-calc");
  Tick(1);
  EXPECT_TRUE(bar.TextMain.Text().isEmpty());
}

// Minimised by the desktop, the bar is out of sight: its tick rests until the bar is back.
TEST_F(IdleEmptying, NothingIsCountedWhileTheDesktopKeepsTheBarMinimised) {
  Tick(30);
  bar.widget()->showMinimized();
  Tick(50);
  bar.Show();
  Tick(30);
  EXPECT_EQ(bar.TextMain.Text(), "p-calc");
  Tick(1);
  EXPECT_TRUE(bar.TextMain.Text().isEmpty());
}

TEST_F(IdleEmptying, WithAlwaysOnTopOffTheBoxIsNeverEmptied) {
  p.settings.OptionAlwaysOnTop = 0;
  bar.PictureMenu_Click(4);
  bar.PictureMenu_Click(4);
  bar.PictureHide_Click();
  bar.TrayIconData.Activate();
  bar.TimerWatchOnTop.Fire();
  Tick(200);
  EXPECT_EQ(bar.TextMain.Text(), "p-calc");
  EXPECT_FALSE(tk::IsTopmost(bar.hWnd()));
}

} // namespace
