// Dragging the bar by its background, and the clamp into the work area at every background move.

#include "tests/support/toolkit_driver.h"
#include "tests/windows/main/main_bar_fixture.h"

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

TEST_P(Clamp, EveryBackgroundMovePullsTheBarInsideTheWorkArea) {
  const ClampCase c = GetParam();
  SetWorkArea(c.workArea);
  Start(c.left, c.top);
  if (c.web) {
    bar.PictureWeb_Click();
    bar.Move(c.left, c.top);
  }
  bar.Form_MouseMove(0, 0, 0, 0);
  EXPECT_EQ(bar.Left(), c.clampedLeft);
  EXPECT_EQ(bar.Top(), c.clampedTop);
  const int width = c.web ? 12324 : 6360;
  EXPECT_EQ(p.windows.MainLeftMin, c.workArea.left * 12);
  EXPECT_EQ(p.windows.MainTopMin, c.workArea.top * 12);
  EXPECT_EQ(p.windows.MainLeftMax, c.workArea.right * 12 - width);
  EXPECT_EQ(p.windows.MainTopMax, c.workArea.bottom * 12 - 348);
}

constexpr Edges Single{0, 0, 1920, 1040};
constexpr Edges Offset{100, 50, 1820, 1000};
constexpr Edges TwoMonitors{0, 0, 5120, 2880};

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
                      ClampCase{TwoMonitors, true, 50000, 30000, 49116, 30000}));

TEST_F(MainBarTest, ABarLoadedOutsideTheWorkAreaComesInAtTheFirstBackgroundMove) {
  Start(-4000, 20000);
  EXPECT_EQ(bar.Left(), -4000);
  bar.Form_MouseMove(0, 0, 0, 0);
  EXPECT_EQ(bar.Left(), 0);
  EXPECT_EQ(bar.Top(), 12132);
}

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

} // namespace
