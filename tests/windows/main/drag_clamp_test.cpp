// The clamp into the work area: at the load, at every background move, and after a drag.

#include "tests/support/toolkit_driver.h"
#include "tests/windows/main/main_bar_fixture.h"
#include "windows/choose/frm_choose.h"
#include "windows/help/frm_help.h"
#include "windows/quick/frm_quick.h"

namespace {

struct ClampCase {
  Edges workArea;
  bool web;
  int left;
  int top;
  int clampedLeft;
  int clampedTop;
};

class Clamp : public MainBarTest, public ::testing::WithParamInterface<ClampCase> {};

// A position saved on a screen that is gone opens the bar inside today's work area; the settings
// keep the saved position until the exit stores the bar's.
TEST_P(Clamp, TheLoadPlacesTheBarInsideTheWorkArea) {
  const ClampCase c = GetParam();
  SetWorkArea(c.workArea.left, c.workArea.top, c.workArea.right, c.workArea.bottom);
  p.settings.OptionShowAddURLAtStart = c.web ? 1 : 0;
  Start(c.left, c.top);
  EXPECT_EQ(bar.Left(), c.clampedLeft);
  EXPECT_EQ(bar.Top(), c.clampedTop);
  EXPECT_EQ(p.settings.MainLeftSaved, c.left);
  EXPECT_EQ(p.settings.MainTopSaved, c.top);
}

TEST_P(Clamp, EveryBackgroundMovePullsTheBarInsideTheWorkArea) {
  const ClampCase c = GetParam();
  SetWorkArea(c.workArea);
  Start(c.left, c.top);
  if (c.web)
    bar.PictureWeb_Click();
  bar.Move(c.left, c.top); // moved there after the load, as the web button or a put-back may
  bar.Form_MouseMove(0, 0, 0, 0);
  EXPECT_EQ(bar.Left(), c.clampedLeft);
  EXPECT_EQ(bar.Top(), c.clampedTop);
  const int width = c.web ? 12324 : 6360;
  EXPECT_EQ(bar.MainLeftMin, c.workArea.left * 12);
  EXPECT_EQ(bar.MainTopMin, c.workArea.top * 12);
  EXPECT_EQ(bar.MainLeftMax, c.workArea.right * 12 - width);
  EXPECT_EQ(bar.MainTopMax, c.workArea.bottom * 12 - 348);
}

constexpr Edges Single{0, 0, 1920, 1040};
constexpr Edges Offset{100, 50, 1820, 1000};
constexpr Edges TwoMonitors{0, 0, 5120, 2880};
// A laptop's own screen, and a screen left of the primary one (negative edges).
constexpr Edges Laptop{0, 0, 1280, 1024};
constexpr Edges LeftMonitor{-1920, 0, 0, 1080};

INSTANTIATE_TEST_SUITE_P(
    MainBarDrag, Clamp,
    ::testing::Values(ClampCase{Single, false, 1200, 1200, 1200, 1200},
                      ClampCase{Single, false, -500, 1200, 0, 1200},
                      ClampCase{Single, false, 20000, 1200, 16680, 1200},
                      ClampCase{Single, false, 1200, -10, 1200, 0},
                      ClampCase{Single, false, 1200, 12400, 1200, 12132},
                      ClampCase{Single, false, -500, 20000, 0, 12132},
                      // the edges themselves are inside
                      ClampCase{Single, false, 16680, 12132, 16680, 12132},
                      // the check uses the current width: the web pane cannot end outside
                      ClampCase{Single, true, 16680, 1200, 10716, 1200},
                      ClampCase{Offset, false, 0, 0, 1200, 600},
                      ClampCase{Offset, false, 30000, 13000, 15480, 11652},
                      // limits far beyond 16 bits
                      ClampCase{TwoMonitors, false, 70000, 40000, 55080, 34212},
                      ClampCase{TwoMonitors, true, 50000, 30000, 49116, 30000},
                      // saved on a larger monitor, opened on the laptop's own screen
                      ClampCase{Laptop, false, 30000, 30000, 9000, 11940},
                      ClampCase{Laptop, true, 30000, 30000, 3036, 11940},
                      ClampCase{Laptop, false, -30000, -30000, 0, 0},
                      ClampCase{LeftMonitor, false, 1200, 1200, -6360, 1200},
                      ClampCase{LeftMonitor, false, -40000, 20000, -23040, 12612}));

// A real drag: the left button goes down on the background gap between the round button's panel
// and the command area, the mouse carries the bar far off the left edge, the button comes up.
TEST_F(MainBarTest, ADragThatEndsOutsideTheWorkAreaSnapsBackInside) {
  Start(1200, 1200);
  bool dragged = false;
  tk::test::DragBy(bar, QPoint(tk::ToPixels(540), tk::ToPixels(186)), QPoint(-400, 0),
                   [&] { dragged = bar.Left() < 0; });

  EXPECT_TRUE(dragged) << "the bar followed the mouse past the left edge";
  EXPECT_EQ(bar.Left(), 0);
  EXPECT_EQ(bar.Top(), 1200);
}

// At login a panel often starts after the program: the windows follow the work area it leaves.
TEST_F(MainBarTest, AChangedWorkAreaPullsTheWindowsInsideAndTheDragUsesIt) {
  fake.system.workAreaPixels = QRect(0, 0, 1920, 1040);
  AtStartConfirmScreen(p);
  AddItem(GroupFile, "notes", "C:\\notes.txt");
  Start(1200, 0);
  bar.PictureShowQuick_Click();
  bar.PictureHelp_Click();
  bar.PictureMenu_Click(4);
  tk::Form *windows[] = {&bar, &w.Choose(), &w.Quick(), w.Help.Window()};
  for (tk::Form *window : windows) {
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->IsShown());
    window->setTop(0);
  }

  fake.system.ChangeWorkArea(QRect(0, 40, 1920, 1000)); // a 40-pixel panel at the top
  for (tk::Form *window : windows) {
    SCOPED_TRACE(window->Caption().toStdString());
    EXPECT_EQ(window->Top(), 40 * 12);
  }
  EXPECT_EQ(p.start.WorkAreaTop, 40);

  bar.setTop(0); // dragged under the panel
  bar.Form_MouseMove(0, 0, 0, 0);
  EXPECT_EQ(bar.Top(), 40 * 12);
  EXPECT_EQ(bar.MainTopMin, 40 * 12);
}

} // namespace
