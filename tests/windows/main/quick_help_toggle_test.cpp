// The QuickLauncher toggle (placement, the default group, the button's faces) and the help toggle.

#include "core/lists/launch_list_add.h"
#include "core/lists/launch_list_remove.h"
#include "core/lists/launch_list_web.h"
#include "tests/support/toolkit_driver.h"
#include "tests/windows/main/main_bar_fixture.h"
#include "windows/browse/frm_browse.h"
#include "windows/choose/frm_choose.h"
#include "windows/help/frm_help.h"
#include "windows/quick/frm_quick.h"

#include <functional>
#include <ostream>

namespace {

// Work area 1920 x 1040 pixels: right edge 23040 twips, bottom edge 12480. The QuickLauncher is
// 10332 x 744 twips, the bar 348 twips tall.
struct QuickPlaceCase {
  int barLeft;
  int barTop;
  int quickLeft;
  int quickTop;
};

class QuickPlacement : public MainBarTest, public ::testing::WithParamInterface<QuickPlaceCase> {};

TEST_P(QuickPlacement, TouchesTheBarBelowElseAboveAndKeepsInsideOnTheRight) {
  const QuickPlaceCase c = GetParam();
  AddItem(GroupFile, "notes", "C:\\notes.txt");
  Start(c.barLeft, c.barTop);
  bar.PictureShowQuick_Click();
  EXPECT_TRUE(w.Quick().Visible());
  EXPECT_EQ(w.Quick().Left(), c.quickLeft);
  EXPECT_EQ(w.Quick().Top(), c.quickTop);
  EXPECT_EQ(p.windows.QuickTop, c.quickTop);
}

INSTANTIATE_TEST_SUITE_P(
    MainBarQuick, QuickPlacement,
    ::testing::Values(QuickPlaceCase{1200, 1200, 1200, 1548},
                      // ends one twip above the work area's bottom edge: below
                      QuickPlaceCase{1200, 11387, 1200, 11735},
                      // would end exactly on the bottom edge: above, touching the bar
                      QuickPlaceCase{1200, 11388, 1200, 10644},
                      QuickPlaceCase{1200, 12000, 1200, 11256},
                      // its right edge is held on the work area's right edge
                      QuickPlaceCase{12707, 1200, 12707, 1548},
                      QuickPlaceCase{15000, 1200, 12708, 1548},
                      QuickPlaceCase{20000, 12000, 12708, 11256}));

TEST_F(MainBarTest, QuickLauncherUsesItsRememberedPositionUnchanged) {
  AddItem(GroupFile, "notes", "C:\\notes.txt");
  Start(15000, 12000);
  p.windows.QuickPosKnown = -1;
  p.windows.QuickTop = 50;
  p.windows.QuickLeft = 60;
  bar.PictureShowQuick_Click();
  EXPECT_EQ(w.Quick().Top(), 50);
  EXPECT_EQ(w.Quick().Left(), 60);
}

TEST_F(MainBarTest, QuickLauncherIsPlacedByTheBarAPaneMovedThenThePaneCloses) {
  AddItem(GroupFile, "notes", "C:\\notes.txt");
  Start(1200, 5000);
  bar.PictureMenu_Click(0); // fits neither below nor above: the bar goes to the top
  ASSERT_EQ(bar.Top(), 0);
  bar.PictureShowQuick_Click();
  EXPECT_EQ(w.Quick().Top(), 348);
  EXPECT_EQ(p.windows.OpenPaneIndex, -1);
  EXPECT_FALSE(w.Browse().Visible());
  EXPECT_EQ(bar.Top(), 5000);
}

TEST_F(MainBarTest, QuickLauncherToggleHidesItAgainAndShowsItsState) {
  AddItem(GroupFile, "notes", "C:\\notes.txt");
  Start();
  bar.PictureShowQuick_MouseDown();
  EXPECT_EQ(bar.PictureShowQuick.Picture(), p.theme.PicTogglePressed);
  bar.PictureShowQuick_Click();
  EXPECT_EQ(p.windows.QuickShown, -1);
  EXPECT_EQ(bar.PictureShowQuick.Picture(), p.theme.PicToggleOn);
  bar.PictureShowQuick_Click();
  EXPECT_EQ(p.windows.QuickShown, 0);
  EXPECT_FALSE(w.Quick().Visible());
  EXPECT_EQ(bar.PictureShowQuick.Picture(), p.theme.PicToggleOff);
  bar.PictureShowQuick_MouseUp();
  EXPECT_EQ(bar.PictureShowQuick.Picture(), p.theme.PicToggleOff);
}

TEST_F(MainBarTest, QuickLauncherToggleIsDisabledWhileNoListHasItems) {
  Start();
  EXPECT_FALSE(bar.PictureShowQuick.Enabled());
  tk::test::Click(bar.PictureShowQuick);
  EXPECT_EQ(p.windows.QuickShown, 0);
  EXPECT_FALSE(w.Quick().Visible());
}

struct FirstItemCase {
  const char *what;
  int group;
  std::function<void(Program &)> add;
};

void PrintTo(const FirstItemCase &c, std::ostream *os) { *os << c.what; }

class QuickToggleFollowsTheLists : public MainBarTest,
                                   public ::testing::WithParamInterface<FirstItemCase> {};

// Every first run starts with empty lists: the toggle must come alive with the first item.
TEST_P(QuickToggleFollowsTheLists, ComesAliveWithTheFirstItemAndDiesWithTheLast) {
  const FirstItemCase &c = GetParam();
  Start();
  ASSERT_FALSE(bar.PictureShowQuick.Enabled());

  c.add(p);
  EXPECT_TRUE(bar.PictureShowQuick.Enabled());
  tk::test::Click(bar.PictureShowQuick);
  EXPECT_TRUE(w.Quick().Visible());
  tk::test::Click(bar.PictureShowQuick);
  EXPECT_FALSE(w.Quick().Visible());

  RemoveAllListed(p, c.group); // the Launch List pane's Delete All
  EXPECT_FALSE(bar.PictureShowQuick.Enabled());
  tk::test::Click(bar.PictureShowQuick);
  EXPECT_FALSE(w.Quick().Visible());
}

INSTANTIATE_TEST_SUITE_P(
    MainBarQuick, QuickToggleFollowsTheLists,
    ::testing::Values(FirstItemCase{"a file added in the Add Item pane", GroupFile,
                                    [](Program &p) {
                                      p.windows.BrowseTypeOption = AddTypeFile;
                                      ActionListAddNew(p, "notes", "C:\\notes.txt", platform::Fixed,
                                                       "txt");
                                    }},
                      FirstItemCase{
                          "a web page added in the web pane", GroupWebURL,
                          [](Program &p) { ActionListAddWeb(p, "News", "http://news.example"); }}));

constexpr int NoGroupShown = 9; // stands for "no group was asked for"

struct DefaultGroupCase {
  int option;      // OptionQuickDefaultItem at the first showing
  int shownFirst;  // the group the QuickLauncher was asked to show, NoGroupShown none
  int optionLater; // the option chosen before the second showing
  int shownSecond; // the group asked for at the second showing
};

class QuickDefaultGroup : public MainBarTest,
                          public ::testing::WithParamInterface<DefaultGroupCase> {};

TEST_P(QuickDefaultGroup, IsRequestedAtTheFirstShowingThatHasOne) {
  const DefaultGroupCase c = GetParam();
  AddItem(GroupFile, "notes", "C:\\notes.txt");
  AddItem(GroupProgram, "calc", "C:\\calc.exe");
  AddItem(GroupWebURL, "news", "http://news.example");
  p.settings.OptionQuickDefaultItem = c.option;
  Start();

  p.windows.QuickGroup = NoGroupShown;
  bar.PictureShowQuick_Click();
  EXPECT_EQ(p.windows.QuickGroup, c.shownFirst);
  EXPECT_EQ(p.windows.PendingQuickGroup, -1);
  bar.PictureShowQuick_Click();

  p.settings.OptionQuickDefaultItem = c.optionLater;
  p.windows.QuickGroup = NoGroupShown;
  bar.PictureShowQuick_Click();
  EXPECT_EQ(p.windows.QuickGroup, c.shownSecond);
  bar.PictureShowQuick_Click();

  p.windows.QuickGroup = NoGroupShown;
  bar.PictureShowQuick_Click();
  EXPECT_EQ(p.windows.QuickGroup, NoGroupShown) << "asked for at most once a run";
}

INSTANTIATE_TEST_SUITE_P(
    MainBarQuick, QuickDefaultGroup,
    ::testing::Values(DefaultGroupCase{2, 2, 4, NoGroupShown},
                      DefaultGroupCase{0, 0, 0, NoGroupShown},
                      // None at the first showing, a group chosen later: asked for then
                      DefaultGroupCase{5, NoGroupShown, 4, 4},
                      // outside 0..5 counts as None
                      DefaultGroupCase{7, NoGroupShown, 2, 2},
                      DefaultGroupCase{-1, NoGroupShown, 5, NoGroupShown},
                      // a group whose list is empty is asked for but not shown
                      DefaultGroupCase{3, NoGroupShown, 2, NoGroupShown}));

TEST_F(MainBarTest, HelpToggleClosesTheOpenPaneOpensAndUnloadsTheHelpWindow) {
  p.settings.OptionAlwaysOnTop = 1;
  Start(1200, 5000);
  bar.PictureMenu_Click(3); // moves the bar to the top
  bar.PictureHelp_Click();
  EXPECT_EQ(p.windows.OpenPaneIndex, -1);
  EXPECT_FALSE(w.Choose().Visible());
  EXPECT_EQ(bar.Top(), 5000);
  EXPECT_TRUE(bar.TimerOnTop.Enabled());
  EXPECT_EQ(p.windows.HelpShown, -1);
  ASSERT_NE(w.Help.Window(), nullptr);
  EXPECT_TRUE(w.Help.Window()->Loaded());
  EXPECT_TRUE(w.Help.Window()->Visible());

  bar.PictureHelp_Click();
  EXPECT_EQ(p.windows.HelpShown, 0);
  EXPECT_EQ(w.Help.Window(), nullptr);
}

TEST_F(MainBarTest, HelpToggleOpensTheHelpAgainAfterItClosedItself) {
  Start();
  bar.PictureHelp_Click();
  ASSERT_NE(w.Help.Window(), nullptr);
  w.Help.Window()->LabelHelpExit_Click();
  ASSERT_EQ(p.windows.HelpShown, 0);
  bar.PictureHelp_Click();
  EXPECT_EQ(p.windows.HelpShown, -1);
  ASSERT_NE(w.Help.Window(), nullptr);
  EXPECT_TRUE(w.Help.Window()->Visible());
}

} // namespace
