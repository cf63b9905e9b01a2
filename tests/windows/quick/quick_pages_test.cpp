// The QuickLauncher's pages: the group choice, paging forward and back to the 999-item limit, and
// the item buttons that open their items.

#include "tests/windows/quick/quick_fixture.h"
#include "windows/quick/frm_quick.h"

#include <string>

namespace {

// One page reached in one group; filled counts the enabled item buttons from the first, and
// forward and back say which arrows are enabled.
struct PageCase {
  int size;            // items in the chosen group
  std::string presses; // after the group choice: F forward, B back, clicked as a person would
  int filled;          // item buttons filled, from the first
  const char *firstLabel;
  const char *lastLabel; // the label of the last filled button
  const char *showing;
  bool forward;
  bool back;
};

// Long press strings print cut to eight presses with their length, so 48 forwards print as eight
// Fs, dots and (48).
void PrintTo(const PageCase &c, std::ostream *os) {
  *os << c.size << " items, presses \"" << c.presses.substr(0, 8)
      << (c.presses.size() > 8 ? "...\" (" + std::to_string(c.presses.size()) + ")" : "\"");
}

// Every page case runs once in each of the five groups.
class Paging : public QuickTest, public ::testing::WithParamInterface<std::tuple<int, PageCase>> {};

TEST_P(Paging, FillsTheSlotsLabelsRangeAndArrowsOfThePageReached) {
  const auto [g, c] = GetParam();
  Fill(g, c.size);
  // For File the extra item goes to Folder, so it never lands in the group under test.
  AddItem(g == GroupFile ? GroupFolder : GroupFile, "other", "C:\\other"); // the toggle needs one
  ShowQuick();
  Choose(g);
  for (const char press : c.presses)
    tk::test::Click(press == 'F' ? quick().ImageQuickForward : quick().ImageQuickBack);

  // FirstIndex is the list index of slot 0: 20 on the second page, so slot 0 there is named
  // item0021.
  const int first = quick().FirstIndex;
  for (int i = 0; i < QuickPageSize; ++i) {
    SCOPED_TRACE(i);
    const tk::Image &item = quick().ImageQuick[i];
    if (i < c.filled) {
      EXPECT_TRUE(item.Enabled());
      // A filled slot wears the up face found at its group's index.
      EXPECT_EQ(item.Picture(), p.theme.PicMidUp[static_cast<std::size_t>(g)]);
      EXPECT_EQ(item.ToolTipText(), ItemName(first + i + 1));
    } else {
      EXPECT_FALSE(item.Enabled());
      EXPECT_EQ(item.Picture(), Star());
      EXPECT_EQ(item.ToolTipText(), "Empty");
      EXPECT_EQ(quick().LabelQIndex[i].Caption(), "xx");
    }
  }
  if (c.filled > 0) {
    EXPECT_EQ(quick().LabelQIndex[0].Caption(), c.firstLabel);
    EXPECT_EQ(quick().LabelQIndex[c.filled - 1].Caption(), c.lastLabel);
  }
  EXPECT_EQ(quick().LabelQuickShowing.Caption(), c.showing);
  EXPECT_EQ(quick().LabelQuickTotal.Caption(), QString::number(c.size));
  EXPECT_EQ(quick().ImageQuickForward.Enabled(), c.forward);
  // Arrows that cannot page show the current theme's star; live ones are checked against bank 0's
  // faces.
  EXPECT_EQ(quick().ImageQuickForward.Picture(), c.forward ? frmBut::ImageMForward(0) : Star());
  EXPECT_EQ(quick().ImageQuickBack.Enabled(), c.back);
  EXPECT_EQ(quick().ImageQuickBack.Picture(), c.back ? frmBut::ImageMBackward(0) : Star());
  EXPECT_FALSE(quick().ImageQuickChoice[g].Enabled()) << "the shown group is not offered again";
  // An empty chosen group shows the star on its choice button instead of the selected face.
  EXPECT_EQ(quick().ImageQuickChoice[g].Picture(),
            c.size > 0 ? frmBut::ImageMQSelected(g) : Star());
}

// From page one, 49 forwards reach page 50, where FirstIndex is 980: with 999 items it holds
// 981-999, 19 filled, and with 1500 forward stays off there while the total still reads 1500.
const std::string To50thPage(49, 'F');

// With 21 items one forward leaves a page of one, 21-21; a press on a disabled arrow does nothing,
// so the third back in FFBBB stays on page one.
INSTANTIATE_TEST_SUITE_P(
    Quick, Paging,
    ::testing::Combine(
        ::testing::Values(GroupFile, GroupFolder, GroupProgram, GroupEmail, GroupWebURL),
        ::testing::Values(
            PageCase{0, "", 0, "", "", "Showing: 1-0", false, false},
            PageCase{1, "", 1, "01", "01", "Showing: 1-1", false, false},
            PageCase{5, "F", 5, "01", "05", "Showing: 1-5", false, false},
            PageCase{20, "F", 20, "01", "20", "Showing: 1-20", false, false},
            PageCase{21, "", 20, "01", "20", "Showing: 1-20", true, false},
            PageCase{21, "F", 1, "21", "21", "Showing: 21-21", false, true},
            PageCase{21, "FB", 20, "01", "20", "Showing: 1-20", true, false},
            PageCase{40, "FF", 20, "21", "40", "Showing: 21-40", false, true},
            PageCase{41, "F", 20, "21", "40", "Showing: 21-40", true, true},
            PageCase{41, "FF", 1, "41", "41", "Showing: 41-41", false, true},
            PageCase{41, "FFBBB", 20, "01", "20", "Showing: 1-20", true, false},
            PageCase{999, std::string(48, 'F'), 20, "961", "980", "Showing: 961-980", true, true},
            PageCase{999, To50thPage, 19, "981", "999", "Showing: 981-999", false, true},
            // the 1000th item and later are out of reach
            PageCase{1500, To50thPage + "F", 19, "981", "999", "Showing: 981-999", false, true},
            PageCase{1500, To50thPage + "B", 20, "961", "980", "Showing: 961-980", true, true})));

// Choosing Folder puts its name in the arrows', total's and mark's tool tips; choosing Email then
// offers Folder again, while File, holding nothing, stays off with the star.
TEST_F(QuickTest, TheGroupChoiceNamesTheGroupAndOffersTheOtherGroupsThatHoldItems) {
  Fill(GroupFolder, 3);
  Fill(GroupEmail, 2);
  ShowQuick();
  Choose(GroupFolder);
  EXPECT_EQ(quick().ImageQuickBack.ToolTipText(), "Directory (Folder) List Go Back");
  EXPECT_EQ(quick().ImageQuickForward.ToolTipText(), "Directory (Folder) List Go Frorward");
  EXPECT_EQ(quick().LabelQuickTotal.ToolTipText(), "Total Directory (Folder) In Launch List");
  EXPECT_EQ(quick().ImageQuickSelected.Picture(), p.theme.PicQuickChoice[GroupFolder]);
  EXPECT_EQ(quick().ImageQuickSelected.ToolTipText(), "Showing Directory (Folder) Group");

  Choose(GroupEmail);
  EXPECT_EQ(p.windows.QuickGroup, GroupEmail);
  EXPECT_TRUE(quick().ImageQuickChoice[GroupFolder].Enabled());
  EXPECT_EQ(quick().ImageQuickChoice[GroupFolder].Picture(), p.theme.PicQuickChoice[GroupFolder]);
  EXPECT_FALSE(quick().ImageQuickChoice[GroupFile].Enabled());
  EXPECT_EQ(quick().ImageQuickChoice[GroupFile].Picture(), Star());
  EXPECT_EQ(quick().ImageQuickSelected.ToolTipText(), "Showing Email Group");
}

// button is a slot on the page reached, so the list index opened is forwards times 20 plus button.
struct LaunchCase {
  int group;
  int forwards; // pages turned before the click
  int button;
  const char *launch; // what the launcher was asked
};

class ItemClick : public QuickTest, public ::testing::WithParamInterface<LaunchCase> {};

TEST_P(ItemClick, OpensTheItemAtTheButtonsPlaceByItsGroupAndStarsTheButton) {
  const LaunchCase c = GetParam();
  Fill(c.group, 25);
  ShowQuick();
  Choose(c.group);
  for (int i = 0; i < c.forwards; ++i)
    tk::test::Click(quick().ImageQuickForward);
  tk::test::Click(quick().ImageQuick[c.button]);

  EXPECT_EQ(Launches(), QStringList{c.launch});
  // QuickLastLaunched holds the slot, not the list index.
  EXPECT_EQ(quick().QuickLastLaunched, c.button);
  EXPECT_FALSE(quick().ImageQuick[c.button].Enabled());
  EXPECT_EQ(quick().ImageQuick[c.button].Picture(), Star());
  EXPECT_TRUE(p.message.MessageKey.isEmpty());
  EXPECT_TRUE(quick().Visible()) << "the window stays";

  tk::test::Click(quick().ImageQuick[c.button]);
  EXPECT_EQ(Launches().size(), 1) << "a starred button takes no click";
}

// Program with one forward and slot 4 opens index 24, item 25; Email opens user21 with mailto: in
// front; Folder goes to explorer.exe under the fixture's Windows path.
INSTANTIATE_TEST_SUITE_P(
    Quick, ItemClick,
    ::testing::Values(LaunchCase{GroupFile, 0, 2, "ShellOpen C:\\Items\\item 3.txt"},
                      LaunchCase{
                          GroupFolder, 0, 0,
                          "StartCommandLine C:\\Windows\\explorer.exe C:\\Items\\item 1.txt"},
                      LaunchCase{GroupProgram, 1, 4, "ShellOpen C:\\Items\\item 25.txt"},
                      LaunchCase{GroupEmail, 1, 0, "ShellOpen mailto:user21@example.org"},
                      LaunchCase{GroupWebURL, 0, 19, "ShellOpen http://example.org/20"}));

// The group decides which message names the failure: Folder's differs from File's and Email's.
struct FailedLaunchCase {
  int group;
  const char *told; // the message naming what could not be opened
};

class FailedLaunch : public QuickTest, public ::testing::WithParamInterface<FailedLaunchCase> {};

TEST_P(FailedLaunch, NamesWhatCouldNotBeOpenedAndStillStarsTheButton) {
  const FailedLaunchCase c = GetParam();
  // Both ways of opening are set to results the program takes as failure, so whichever way a group
  // uses fails.
  fake.launcher.shellOpenResult = 31;
  fake.launcher.startCommandLineResult = false;
  Fill(c.group, 3);
  ShowQuick();
  Choose(c.group);
  // The one message is answered OK in advance.
  messages.Answer(MessageReply::OK);
  tk::test::Click(quick().ImageQuick[1]);

  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].key, c.told);
  EXPECT_EQ(quick().ImageQuick[1].Picture(), Star());
  EXPECT_FALSE(quick().ImageQuick[1].Enabled());
}

INSTANTIATE_TEST_SUITE_P(Quick, FailedLaunch,
                         ::testing::Values(FailedLaunchCase{GroupFile, "MessageNoProgramOpens"},
                                           FailedLaunchCase{GroupFolder, "MessageFolderNotFound"},
                                           FailedLaunchCase{GroupEmail, "MessageNoProgramOpens"}));

// Launching slot 3 stars it; going forward and back builds page one again, which offers slot 3
// with its face once more.
TEST_F(QuickTest, APageBuiltAgainOffersALaunchedButtonAgain) {
  Fill(GroupProgram, 25);
  ShowQuick();
  Choose(GroupProgram);
  tk::test::Click(quick().ImageQuick[3]);
  tk::test::Click(quick().ImageQuickForward);
  tk::test::Click(quick().ImageQuickBack);
  EXPECT_TRUE(quick().ImageQuick[3].Enabled());
  EXPECT_EQ(quick().ImageQuick[3].Picture(), p.theme.PicMidUp[ButtonGreen]);
}

// The window is made at its first use here without Start, and before any item click
// QuickLastLaunched reads -1.
TEST_F(QuickTest, NoButtonLooksLaunchedBeforeTheFirstClick) {
  EXPECT_EQ(quick().QuickLastLaunched, -1);
}

} // namespace
