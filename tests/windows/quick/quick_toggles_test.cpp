// The QuickLauncher's height and width toggles, its background drag with the clamp and the
// remembered position, the pressed and released faces, and its hiding.

#include "tests/windows/quick/quick_fixture.h"
#include "windows/quick/frm_quick.h"

#include <QWidget>

#include <functional>
#include <vector>

namespace {

constexpr Edges Single{0, 0, 1920, 1040};    // bottom edge 12480 twips
constexpr Edges Offset{100, 50, 1820, 1000}; // top edge 600 twips
constexpr Edges Wide{0, 0, 5120, 2880};      // bottom edge 34560 twips

struct HeightCase {
  const char *what;
  Edges area;
  int barTop;
  int height;            // the window's height before the first toggle
  int top;               // its Top, also remembered in QuickTop
  std::vector<int> tops; // Top after each toggle
};

void PrintTo(const HeightCase &c, std::ostream *os) { *os << c.what; }

class HeightToggle : public QuickTest, public ::testing::WithParamInterface<HeightCase> {
protected:
  // The window shown by the bar, then left by the user at the case's height and top, at Left
  // 1200: remembered there.
  void Place() {
    const HeightCase &c = GetParam();
    SetWorkArea(c.area);
    Fill(GroupFile, 1);
    ShowQuick(1200, c.barTop);
    quick().setHeight(c.height);
    quick().Move(1200, c.top);
    quick().Form_MouseMove(0, 0, 0, 0);
    ASSERT_EQ(p.windows.QuickTop, c.top);
  }
};

TEST_P(HeightToggle, KeepsTheEdgeAwayFromTheBarAndStaysInsideTheWorkArea) {
  const HeightCase &c = GetParam();
  Place();
  quick().QuickLastLaunched = 4;

  int height = c.height;
  for (std::size_t i = 0; i < c.tops.size(); ++i) {
    SCOPED_TRACE(i);
    // The bottom row's toggle shows only at full height.
    tk::test::Click(height == QuickFullHeight ? quick().ImageQuickHeightA
                                              : quick().ImageQuickHeight);
    height = height == QuickFullHeight ? QuickRowHeight : QuickFullHeight;
    EXPECT_EQ(quick().Height(), height);
    EXPECT_EQ(quick().Top(), c.tops[i]);
    EXPECT_EQ(quick().Left(), 1200);
    EXPECT_EQ(quick().ImageQuickHeight.Picture(),
              height == QuickFullHeight ? p.theme.PicToggleOn : p.theme.PicToggleOff);
    EXPECT_EQ(quick().QuickLastLaunched, -1);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Quick, HeightToggle,
    ::testing::Values(
        HeightCase{"below the bar with room", Single, 1200, 744, 1548, {1548, 1548}},
        // expanding would pass the bottom: it meets it, and collapsing returns to where it was
        HeightCase{"below the bar at the bottom", Single, 1200, 372, 12108, {11736, 12108}},
        HeightCase{"above the bar", Single, 12000, 744, 11256, {11628, 11256, 11628}},
        // growing upwards stops at the work area's top edge, not the screen's
        HeightCase{"above the bar at the top", Offset, 6000, 372, 700, {600, 972}},
        HeightCase{
            "below the bar far down a wide desktop", Wide, 30000, 372, 34188, {33816, 34188}},
        HeightCase{
            "above the bar far down a wide desktop", Wide, 34000, 744, 33256, {33628, 33256}}));

class ReopenAfterHeightToggle : public HeightToggle {};

// The user left the window at the work area's edge, the toggle pulled it inside: hidden and shown
// again, it comes back where it stood, all of it on the screen.
TEST_P(ReopenAfterHeightToggle, ShowsTheWindowAgainWhereItStood) {
  const HeightCase &c = GetParam();
  Place();
  tk::test::Click(quick().ImageQuickHeight);
  ASSERT_EQ(quick().Top(), c.tops.at(0));

  tk::test::Click(quick().ImageHideQuick);
  ASSERT_FALSE(quick().Visible());
  bar.PictureShowQuick_Click();
  EXPECT_EQ(quick().Top(), c.tops.at(0));
  EXPECT_EQ(quick().Left(), 1200);
}

INSTANTIATE_TEST_SUITE_P(
    Quick, ReopenAfterHeightToggle,
    ::testing::Values(HeightCase{"above the bar at the top", Offset, 6000, 372, 600, {600}},
                      HeightCase{
                          "below the bar at the bottom", Single, 1200, 372, 12108, {11736}}));

TEST_F(QuickTest, TheStubKeepsItsPlaceAndTheRoundButtonsFaceSaysWhichWidthShows) {
  Fill(GroupFile, 1);
  ShowQuick();
  const int left = quick().Left();
  const int top = quick().Top();
  tk::test::Click(quick().ImageQuickZero);
  EXPECT_EQ(quick().Width(), QuickStubWidth);
  EXPECT_EQ(quick().ImageQuickZero.Picture(), p.theme.PicMidUp[ButtonRed]);
  EXPECT_EQ(quick().ImageQuickZero.ToolTipText(), "QuickLauncher");
  EXPECT_EQ(quick().Left(), left);
  EXPECT_EQ(quick().Top(), top);

  // The stub's bare background right of the round button still moves it.
  tk::test::MoveMouse(quick(), QPoint(tk::ToPixels(540), 10));
  EXPECT_EQ(p.windows.QuickPosKnown, -1);

  tk::test::Click(quick().ImageQuickZero);
  EXPECT_EQ(quick().Width(), QuickFullWidth);
  EXPECT_EQ(quick().ImageQuickZero.Picture(), p.theme.PicMidUp[ButtonGreen]);
  EXPECT_EQ(quick().ImageQuickZero.ToolTipText(), "Minimize On Screen");
}

struct MoveCase {
  Edges area;
  bool stub;
  int left;
  int top;
  int clampedLeft;
  int clampedTop;
};

class BackgroundMove : public QuickTest, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(BackgroundMove, PullsTheWindowInsideAndRemembersWhereItStands) {
  const MoveCase c = GetParam();
  SetWorkArea(c.area);
  Fill(GroupFile, 1);
  ShowQuick();
  if (c.stub)
    quick().ImageQuickZero_Click();
  quick().Move(c.left, c.top);
  quick().Form_MouseMove(0, 0, 0, 0);
  EXPECT_EQ(quick().Left(), c.clampedLeft);
  EXPECT_EQ(quick().Top(), c.clampedTop);
  EXPECT_EQ(p.windows.QuickPosKnown, -1);
  EXPECT_EQ(p.windows.QuickLeft, c.clampedLeft);
  EXPECT_EQ(p.windows.QuickTop, c.clampedTop);

  bar.PictureShowQuick_Click();
  bar.PictureShowQuick_Click();
  EXPECT_EQ(quick().Left(), c.clampedLeft) << "shown again where it was left";
  EXPECT_EQ(quick().Top(), c.clampedTop);
}

INSTANTIATE_TEST_SUITE_P(
    Quick, BackgroundMove,
    ::testing::Values(MoveCase{Single, false, 3000, 4000, 3000, 4000},
                      MoveCase{Single, false, -50, -50, 0, 0},
                      MoveCase{Single, false, 20000, 12000, 23040 - 10332, 12480 - 744},
                      MoveCase{Single, true, 23000, 5000, 23040 - 588, 5000},
                      MoveCase{Offset, false, 0, 0, 1200, 600},
                      MoveCase{Wide, false, 70000, 40000, 61440 - 10332, 34560 - 744},
                      MoveCase{Wide, false, 50000, 30000, 50000, 30000}));

TEST_F(QuickTest, MovesOverItsButtonsAndStripsMoveNothing) {
  Fill(GroupFile, 1);
  ShowQuick();
  for (tk::Control *control : std::vector<tk::Control *>{
           &quick().ImageQuick[0], &quick().PictureQuickBack, &quick().ImageQuickChoice[GroupFile],
           &quick().LabelQIndex[3], &quick().PictureZeroBack}) {
    tk::test::MoveMouse(*control);
    EXPECT_EQ(p.windows.QuickPosKnown, 0);
  }
  tk::test::MoveMouse(quick(), QPoint(tk::ToPixels(2340), 10)); // the gap before the item strip
  EXPECT_EQ(p.windows.QuickPosKnown, -1);
}

// A real drag: the left button goes down in the gap between the page and group strips, the mouse
// carries the window off the left edge, the button comes up.
TEST_F(QuickTest, ADragThatEndsOutsideTheWorkAreaSnapsBackAndIsRemembered) {
  Fill(GroupFile, 1);
  ShowQuick(1200, 1200);
  bool dragged = false;
  tk::test::DragBy(quick(), QPoint(tk::ToPixels(546), tk::ToPixels(186)), QPoint(-400, 0),
                   [&] { dragged = quick().Left() < 0; });

  EXPECT_TRUE(dragged) << "the window followed the mouse past the left edge";
  EXPECT_EQ(quick().Left(), 0);
  EXPECT_EQ(quick().Top(), 1548);
  EXPECT_EQ(p.windows.QuickPosKnown, -1);
  EXPECT_EQ(p.windows.QuickLeft, 0);
  EXPECT_EQ(p.windows.QuickTop, 1548);
}

struct FaceCase {
  const char *what;
  std::function<tk::Image &(frmQuick &)> button;
  std::function<tk::Picture(const Program &)> down;
  std::function<tk::Picture(const Program &)> up;
};

void PrintTo(const FaceCase &c, std::ostream *os) { *os << c.what; }

class QuickPressedFaces : public QuickTest, public ::testing::WithParamInterface<FaceCase> {};

// A press released outside the button shows the pressed face, then the released one, and clicks
// nothing.
TEST_P(QuickPressedFaces, ShowWhileHeldAndGoBackWhenReleasedOutside) {
  const FaceCase &c = GetParam();
  Fill(GroupFolder, 45);
  Fill(GroupFile, 1);
  ShowQuick();
  Choose(GroupFolder);
  tk::test::Click(quick().ImageQuickForward); // both arrows take presses on the middle page
  const int first = quick().FirstIndex;
  const int width = quick().Width();

  tk::Image &button = c.button(quick());
  tk::test::Press(button);
  EXPECT_EQ(button.Picture(), c.down(p));
  tk::test::Release(button, QPoint(-20, -20));
  EXPECT_EQ(button.Picture(), c.up(p));
  EXPECT_EQ(quick().FirstIndex, first) << "no page turned";
  EXPECT_EQ(quick().Width(), width);
  EXPECT_EQ(p.windows.QuickGroup, GroupFolder);
}

INSTANTIATE_TEST_SUITE_P(
    Quick, QuickPressedFaces,
    ::testing::Values(
        FaceCase{"minimise", [](frmQuick &q) -> tk::Image & { return q.ImageQuickZero; },
                 [](const Program &p) { return p.theme.PicMidDown; },
                 [](const Program &p) { return p.theme.PicMidUp[ButtonGreen]; }},
        FaceCase{"forward", [](frmQuick &q) -> tk::Image & { return q.ImageQuickForward; },
                 [](const Program &p) { return p.theme.PicMidDown; },
                 [](const Program &) { return frmBut::ImageMForward(0); }},
        FaceCase{"back", [](frmQuick &q) -> tk::Image & { return q.ImageQuickBack; },
                 [](const Program &p) { return p.theme.PicMidDown; },
                 [](const Program &) { return frmBut::ImageMBackward(0); }},
        FaceCase{"group", [](frmQuick &q) -> tk::Image & { return q.ImageQuickChoice[GroupFile]; },
                 [](const Program &) { return frmBut::ImageMQChoiceDown(GroupFile); },
                 [](const Program &p) { return p.theme.PicQuickChoice[GroupFile]; }}));

TEST_F(QuickTest, TheHideButtonAndAWindowManagerCloseHideItUntilTheBarShowsItAgain) {
  Fill(GroupProgram, 25);
  ShowQuick();
  Choose(GroupProgram);
  tk::test::Click(quick().ImageQuickForward);

  tk::test::Click(quick().ImageHideQuick);
  EXPECT_FALSE(quick().Visible());
  EXPECT_EQ(p.windows.QuickShown, 0);
  EXPECT_EQ(bar.PictureShowQuick.Picture(), p.theme.PicToggleOff);

  bar.PictureShowQuick_Click();
  ASSERT_TRUE(quick().Visible());
  quick().widget()->close(); // as a window manager asks
  EXPECT_FALSE(quick().Visible());
  EXPECT_TRUE(quick().Loaded()) << "closing keeps the window and its page";
  EXPECT_EQ(p.windows.QuickShown, 0);
  EXPECT_EQ(bar.PictureShowQuick.Picture(), p.theme.PicToggleOff);

  bar.PictureShowQuick_Click();
  EXPECT_TRUE(quick().Visible());
  EXPECT_EQ(p.windows.QuickShown, -1);
  EXPECT_EQ(quick().LabelQuickShowing.Caption(), "Showing: 21-25");
}

} // namespace
