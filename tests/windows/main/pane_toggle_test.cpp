// Opening and closing the panes from the main bar: the pane buttons, the dispatch button that
// the QuickLauncher presses, the refused Launch List, and where a pane opens.

#include "tests/support/toolkit_driver.h"
#include "tests/windows/main/main_bar_fixture.h"
#include "windows/browse/frm_browse.h"
#include "windows/choose/frm_choose.h"
#include "windows/quick/frm_quick.h"

#include <vector>

namespace {

class PaneToggle : public MainBarTest {
protected:
  PaneToggle() {
    AddItem(GroupProgram, "calc", "C:\\Tools\\calc.exe");
    Start(1200, 1200);
  }

  // Asks through the bar's hidden dispatch button, as the QuickLauncher does.
  void Request(int request) {
    p.windows.PendingMenuRequest = request;
    bar.CommandMainClick.setValue(true);
  }

  // Which pane shows: the pane window's index by its panels, or the Add Item / Open window's.
  int PaneShown() {
    const bool browse = w.Browse().Visible();
    const bool choose = w.Choose().Visible();
    if (browse && choose)
      return -2;
    if (browse)
      return w.Browse().Caption() == "Add Item" ? 0 : 1;
    if (choose) {
      if (w.Choose().PictureList.Visible())
        return 2;
      return w.Choose().PictureCode.Visible() ? 3 : 4;
    }
    return -1;
  }
};

struct ClicksCase {
  std::vector<int> clicks;
  int open;
};

class PaneButtons : public PaneToggle, public ::testing::WithParamInterface<ClicksCase> {};

TEST_P(PaneButtons, OpenSwitchAndClose) {
  for (const int index : GetParam().clicks)
    bar.PictureMenu_Click(index);
  EXPECT_EQ(p.windows.OpenPaneIndex, GetParam().open);
  EXPECT_EQ(PaneShown(), GetParam().open);
}

INSTANTIATE_TEST_SUITE_P(MainBarPanes, PaneButtons,
                         ::testing::Values(ClicksCase{{0}, 0}, ClicksCase{{1}, 1},
                                           ClicksCase{{2}, 2}, ClicksCase{{3}, 3},
                                           ClicksCase{{4}, 4}, ClicksCase{{0, 0}, -1},
                                           ClicksCase{{3, 3}, -1}, ClicksCase{{0, 1}, 1},
                                           ClicksCase{{1, 4}, 4}, ClicksCase{{4, 2}, 2},
                                           ClicksCase{{2, 0}, 0}, ClicksCase{{2, 3, 3}, -1}));

TEST_F(PaneToggle, TheOpenPaneStopsTheAlwaysOnTopTickAndClosingStartsItFromTheOption) {
  p.settings.OptionAlwaysOnTop = 1;
  bar.TimerOnTop.setEnabled(true);
  tk::SetTopmost(bar.hWnd(), true);

  bar.PictureMenu_Click(3);
  EXPECT_FALSE(bar.TimerOnTop.Enabled());
  EXPECT_FALSE(tk::IsTopmost(bar.hWnd()));

  bar.PictureMenu_Click(3);
  EXPECT_TRUE(bar.TimerOnTop.Enabled());

  p.settings.OptionAlwaysOnTop = 0;
  bar.PictureMenu_Click(0);
  bar.PictureMenu_Click(0);
  EXPECT_FALSE(bar.TimerOnTop.Enabled());
}

struct DispatchCase {
  int open;    // the pane open before the request, -1 none
  int request; // PendingMenuRequest
  int openAfter;
  int quickShown;
};

class Dispatch : public PaneToggle, public ::testing::WithParamInterface<DispatchCase> {};

TEST_P(Dispatch, ActsOnTheRequestAndResetsIt) {
  const DispatchCase c = GetParam();
  if (c.open != -1)
    bar.PictureMenu_Click(c.open);
  Request(c.request);
  EXPECT_EQ(p.windows.OpenPaneIndex, c.openAfter);
  EXPECT_EQ(PaneShown(), c.openAfter);
  EXPECT_EQ(p.windows.QuickShown, c.quickShown);
  EXPECT_EQ(w.Quick().Visible(), c.quickShown != 0);
  EXPECT_EQ(p.windows.PendingMenuRequest, -1);
}

INSTANTIATE_TEST_SUITE_P(MainBarPanes, Dispatch,
                         ::testing::Values(
                             // a pane's close button stores the open pane: exactly that pane closes
                             DispatchCase{0, 0, -1, 0}, DispatchCase{1, 1, -1, 0},
                             DispatchCase{2, 2, -1, 0}, DispatchCase{3, 3, -1, 0},
                             DispatchCase{4, 4, -1, 0},
                             // another pane's number opens that one
                             DispatchCase{-1, 2, 2, 0}, DispatchCase{3, 0, 0, 0},
                             // 5 shows the QuickLauncher, closing the open pane
                             DispatchCase{-1, 5, -1, -1}, DispatchCase{4, 5, -1, -1},
                             // nothing else does anything
                             DispatchCase{3, -1, 3, 0}, DispatchCase{3, 6, 3, 0},
                             DispatchCase{-1, 99, -1, 0}, DispatchCase{2, -7, 2, 0}));

TEST_F(MainBarTest, LaunchListWithEveryListEmptyOpensNothingAndSaysNothing) {
  p.settings.OptionAlwaysOnTop = 1;
  Start(1200, 9000); // a pane would have to open above the bar
  bar.TimerOnTop.setEnabled(true);

  bar.PictureMenu_Click(2);

  EXPECT_EQ(p.windows.OpenPaneIndex, -1);
  EXPECT_FALSE(w.Browse().Visible());
  EXPECT_FALSE(w.Choose().Visible());
  EXPECT_EQ(bar.Top(), 9000);
  EXPECT_EQ(p.windows.MainTopBeforePane, -1);
  EXPECT_TRUE(messages.shown.empty());
  // Always-on-top comes back at the next tick.
  EXPECT_TRUE(bar.TimerOnTop.Enabled());
  bar.TimerOnTop.Fire();
  EXPECT_TRUE(tk::IsTopmost(bar.hWnd()));
}

TEST_F(MainBarTest, LaunchListOpensWhenAnyListHasAnItem) {
  AddItem(GroupWebURL, "news", "http://news.example");
  Start();
  bar.PictureMenu_Click(2);
  EXPECT_EQ(p.windows.OpenPaneIndex, 2);
  EXPECT_TRUE(w.Choose().Visible());
}

TEST_F(PaneToggle, TheTwoPanesOfTheAddItemWindowDifferInTitleAndPanel) {
  bar.PictureMenu_Click(0);
  EXPECT_EQ(w.Browse().Caption(), "Add Item");
  EXPECT_EQ(w.Browse().PictureBrowse.Height(), 8412);
  EXPECT_TRUE(w.Browse().FrameAddToList.Visible());
  EXPECT_EQ(w.Browse().Height(), 8652);

  bar.PictureMenu_Click(1);
  EXPECT_EQ(w.Browse().Caption(), "Open");
  EXPECT_EQ(w.Browse().PictureBrowse.Height(), 5760);
  EXPECT_FALSE(w.Browse().FrameAddToList.Visible());
  EXPECT_EQ(w.Browse().Height(), 8652);
}

TEST_F(PaneToggle, OpeningAPaneLeavesTheFocusInTheCommandBox) {
  bar.TextMain.SetFocus();
  bar.PictureMenu_Click(1);
  EXPECT_TRUE(bar.TextMain.HasFocus());
  bar.PictureMenu_Click(4);
  EXPECT_TRUE(bar.TextMain.HasFocus());
}

// Work area 0..1040 pixels high: 12480 twips. Bar 348 twips, pane 8652, 120 twips apart.
struct PlacementCase {
  int workTop;    // pixels
  int workBottom; // pixels
  int barTop;
  int paneTop;
  int barTopWhileOpen;
};

class Placement : public MainBarTest, public ::testing::WithParamInterface<PlacementCase> {};

TEST_P(Placement, BelowElseAboveElseUnderTheBarMovedToTheTop) {
  const PlacementCase c = GetParam();
  SetWorkArea(0, c.workTop, 1920, c.workBottom);
  AddItem(GroupFile, "notes", "C:\\notes.txt");
  Start(3000, c.barTop);
  for (const int pane : {0, 2}) {
    bar.PictureMenu_Click(pane);
    const tk::Form &window = pane == 0 ? static_cast<tk::Form &>(w.Browse()) : w.Choose();
    EXPECT_EQ(window.Top(), c.paneTop) << pane;
    EXPECT_EQ(window.Left(), 3600) << pane;
    EXPECT_EQ(bar.Top(), c.barTopWhileOpen) << pane;
    bar.PictureMenu_Click(pane);
    EXPECT_EQ(bar.Top(), c.barTop) << pane;
    EXPECT_EQ(p.windows.MainTopBeforePane, -1);
  }
}

INSTANTIATE_TEST_SUITE_P(
    MainBarPanes, Placement,
    ::testing::Values(PlacementCase{0, 1040, 0, 468, 0},
                      // the pane ends exactly on the work area's bottom edge
                      PlacementCase{0, 1040, 3360, 3828, 3360},
                      // one twip lower fits neither below nor above
                      PlacementCase{0, 1040, 3361, 468, 0},
                      // the pane starts exactly on the work area's top edge
                      PlacementCase{0, 1040, 8772, 0, 8772},
                      PlacementCase{0, 1040, 9000, 228, 9000},
                      // a work area below a top panel: the bar moves to its top edge
                      PlacementCase{40, 1040, 5000, 948, 480},
                      // a tall work area: sums far beyond 16 bits
                      PlacementCase{0, 4000, 40000, 31228, 40000},
                      PlacementCase{0, 4000, 30000, 30468, 30000},
                      // 1366 x 768 with a 44-pixel panel below: the pane covers the bar rather
                      // than its own last controls
                      PlacementCase{0, 724, 3000, 36, 0},
                      // or a 24-pixel panel above it
                      PlacementCase{24, 768, 3000, 564, 288},
                      // a work area lower than the pane: its top part shows
                      PlacementCase{0, 700, 3000, 0, 0}));

TEST_F(PaneToggle, SwitchingPanesPlacesTheNewOneFromTheBarsOwnTop) {
  SetWorkArea(0, 0, 1920, 1040);
  bar.setTop(5000);
  bar.PictureMenu_Click(0); // fits neither: the bar moves to the top
  EXPECT_EQ(bar.Top(), 0);
  EXPECT_EQ(p.windows.MainTopBeforePane, 5000);
  bar.PictureMenu_Click(3);
  EXPECT_EQ(bar.Top(), 0);
  EXPECT_EQ(p.windows.MainTopBeforePane, 5000);
  EXPECT_EQ(w.Choose().Top(), 468);
  bar.PictureMenu_Click(3);
  EXPECT_EQ(bar.Top(), 5000);
}

TEST_F(PaneToggle, APaneNearTheRightEdgeStillOpens600TwipsRightOfTheBar) {
  bar.setLeft(1900 * 12 - 6360);
  bar.PictureMenu_Click(4);
  EXPECT_EQ(w.Choose().Left(), 1900 * 12 - 6360 + 600);
}

TEST_F(PaneToggle, APaneThatWouldReachPastTheRightEdgeOpensAgainstIt) {
  SetWorkArea(0, 0, 1920, 1040);
  bar.PictureZero_Click(); // the stub, at the right edge
  bar.setLeft(1920 * 12 - 2652);
  for (const int pane : {0, 4}) {
    bar.PictureMenu_Click(pane);
    const tk::Form &window = pane == 0 ? static_cast<tk::Form &>(w.Browse()) : w.Choose();
    EXPECT_EQ(window.Left() + window.Width(), 1920 * 12) << pane;
    bar.PictureMenu_Click(pane);
  }
}

TEST_F(PaneToggle, EscapeInTheCommandBoxClosesTheOpenPane) {
  bar.PictureMenu_Click(4);
  tk::test::Type(bar.TextMain, "\x1b");
  EXPECT_EQ(p.windows.OpenPaneIndex, -1);
  EXPECT_FALSE(w.Choose().Visible());
  EXPECT_TRUE(bar.TextMain.Text().isEmpty());
}

} // namespace
