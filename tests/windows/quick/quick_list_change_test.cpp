// The QuickLauncher's page follows its group's merged list: whoever adds, renames, removes or
// clears items, the page is built again and no click reaches an item that is gone.

#include "core/lists/launch_list_add.h"
#include "core/lists/launch_list_rename.h"
#include "core/lists/launch_list_web.h"
#include "tests/windows/quick/quick_fixture.h"
#include "windows/choose/frm_choose.h"
#include "windows/quick/frm_quick.h"

#include <functional>

namespace {

// One change made straight on the Program group's list after the window shows its 25 items;
// showing and firstTip are what the page must read afterwards.
struct ListChangeCase {
  const char *what;
  int forwards; // pages turned before the change
  std::function<void(ListPair &)> change;
  const char *showing;
  const char *firstTip; // the first button's tool tip after the change
};

void PrintTo(const ListChangeCase &c, std::ostream *os) { *os << c.what; }

class ListChange : public QuickTest, public ::testing::WithParamInterface<ListChangeCase> {};

// Fill gives item0001 to item0025, so one forward press leaves FirstIndex at 20 and the page
// reading 21-25 before the change.
TEST_P(ListChange, BuildsThePageAgainKeepingItsPlaceWhileItLasts) {
  const ListChangeCase &c = GetParam();
  Fill(GroupProgram, 25);
  ShowQuick();
  Choose(GroupProgram);
  for (int i = 0; i < c.forwards; ++i)
    tk::test::Click(quick().ImageQuickForward);

  // The list is changed directly, with no call on the window, so the page must follow the list by
  // itself.
  c.change(p.lists.ListItem[GroupProgram]);

  const int count = p.lists.ListItem[GroupProgram].Count();
  EXPECT_EQ(quick().LabelQuickShowing.Caption(), c.showing);
  EXPECT_EQ(quick().LabelQuickTotal.Caption(), QString::number(count));
  EXPECT_EQ(quick().ImageQuick[0].ToolTipText(), c.firstTip);
  for (int i = 0; i < QuickPageSize; ++i) {
    // A slot is filled while its list index lies inside the list: in the 21-24 case FirstIndex is
    // 20 and count 24, so slots 0 to 3 are filled and 4 to 19 read "xx".
    const bool filled = quick().FirstIndex + i < count;
    EXPECT_EQ(quick().ImageQuick[i].Enabled(), filled) << i;
    EXPECT_EQ(quick().LabelQIndex[i].Caption() == "xx", !filled) << i;
  }
  EXPECT_EQ(quick().ImageQuickBack.Enabled(), quick().FirstIndex > 0);
  // Forward is offered only while a later page exists: with 26 items and FirstIndex 20, 40 is not
  // below 26, so it stays off.
  EXPECT_EQ(quick().ImageQuickForward.Enabled(), quick().FirstIndex + QuickPageSize < count);
}

// item0000 sorts first, so index 20 now holds item0020 and the page reads 21-26; after RemoveAt(0)
// index 20 holds item0022.
INSTANTIATE_TEST_SUITE_P(
    Quick, ListChange,
    ::testing::Values(
        ListChangeCase{"an item added before the page", 1,
                       [](ListPair &list) { list.Insert("item0000", "C:\\Items\\first.txt"); },
                       "Showing: 21-26", "item0020"},
        ListChangeCase{"an item removed before the page", 1,
                       [](ListPair &list) { list.RemoveAt(0); }, "Showing: 21-24", "item0022"},
        ListChangeCase{"the second page's items removed", 1,
                       [](ListPair &list) {
                         // Removing index 20 five times takes item0021 to item0025, leaving 20
                         // items; FirstIndex 20 no longer reaches an item, so the page goes back
                         // to 1-20.
                         for (int i = 0; i < 5; ++i)
                           list.RemoveAt(20);
                       },
                       "Showing: 1-20", "item0001"},
        ListChangeCase{"every item deleted", 1, [](ListPair &list) { list.Clear(); },
                       "Showing: 1-0", "Empty"},
        ListChangeCase{"the first page's items renamed away", 0,
                       [](ListPair &list) {
                         // The first item leaves and its path comes back under another name;
                         // item0001 is gone from the first page, so the first button shows
                         // item0002.
                         list.RemoveAt(0);
                         list.Insert("zebra", "C:\\Items\\item 1.txt");
                       },
                       "Showing: 1-20", "item0002"}));

TEST_F(QuickTest, ARenameShowsTheNewNameAtOnce) {
  Fill(GroupFile, 3);
  ShowQuick();
  Choose(GroupFile);
  // Renames index 2, which holds item0003, and expects an empty string back.
  EXPECT_EQ(ActionListRename(p, GroupFile, "aardvark", 2), "");
  EXPECT_EQ(quick().ImageQuick[0].ToolTipText(), "aardvark");
  // The click opens item 3.txt, so button 0 now stands for the renamed item and not for item0001.
  tk::test::Click(quick().ImageQuick[0]);
  EXPECT_EQ(Launches(), QStringList{"ShellOpen C:\\Items\\item 3.txt"});
}

TEST_F(QuickTest, AChangeToAnotherGroupLeavesThePageAsItIs) {
  Fill(GroupProgram, 25);
  Fill(GroupFile, 2);
  ShowQuick();
  Choose(GroupProgram);
  tk::test::Click(quick().ImageQuickForward);
  // Button 1 of the second page is launched and starred; clearing File must not rebuild this page,
  // or the slot would be offered again.
  tk::test::Click(quick().ImageQuick[1]);
  p.lists.ListItem[GroupFile].Clear();
  EXPECT_EQ(quick().LabelQuickShowing.Caption(), "Showing: 21-25");
  EXPECT_EQ(quick().ImageQuick[1].Picture(), Star()) << "still launched";
}

struct AddCase {
  const char *what;
  int group;
  std::function<void(Program &)> add;
};

void PrintTo(const AddCase &c, std::ostream *os) { *os << c.what; }

class AddToGroup : public QuickTest, public ::testing::WithParamInterface<AddCase> {};

// The shown group's button stays disabled with its selected face; another group's button is
// offered with its own face.
TEST_P(AddToGroup, KeepsTheShownGroupsButtonSelected) {
  const AddCase &c = GetParam();
  Fill(GroupFile, 2);
  Fill(GroupWebURL, 2);
  ShowQuick();
  for (const int shown : {GroupFile, GroupWebURL}) {
    SCOPED_TRACE(shown);
    Choose(shown);
    c.add(p);
    for (const int g : {GroupFile, GroupWebURL}) {
      // Only the shown group's button is disabled with the selected face, whichever group received
      // the new item.
      EXPECT_EQ(quick().ImageQuickChoice[g].Enabled(), g != shown) << g;
      EXPECT_EQ(quick().ImageQuickChoice[g].Picture(),
                g == shown ? frmBut::ImageMQSelected(g) : p.theme.PicQuickChoice[g])
          << g;
    }
    // The total follows the shown group only: a file added while Web is shown leaves it at Web's
    // count.
    EXPECT_EQ(quick().LabelQuickTotal.Caption(),
              QString::number(p.lists.ListItem[static_cast<std::size_t>(shown)].Count()));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Quick, AddToGroup,
    ::testing::Values(AddCase{"a file added in the Add Item pane", GroupFile,
                              [](Program &p) {
                                p.windows.BrowseTypeOption = AddTypeFile;
                                // The name carries the group's count, so the two runs add distinct
                                // names: added2 with two files, then added3.
                                const QString name = QStringLiteral("added%1").arg(
                                    p.lists.ListItem[GroupFile].Count());
                                ActionListAddNew(p, name, "C:\\" + name + ".txt", platform::Fixed,
                                                 "txt");
                              }},
                      AddCase{"a web page added in the web pane", GroupWebURL, [](Program &p) {
                                const QString name = QStringLiteral("added%1").arg(
                                    p.lists.ListItem[GroupWebURL].Count());
                                ActionListAddWeb(p, name, "http://" + name + ".example");
                              }}));

// OptionQuickDefaultItem names File, yet until a group is chosen no page exists, so the later add
// leaves the buttons as empty slots.
TEST_F(QuickTest, NoPageIsBuiltByAChangeBeforeTheFirstGroupChoice) {
  Fill(GroupFile, 2);
  p.settings.OptionQuickDefaultItem = GroupFile;
  Start();
  AddItem(GroupFile, "another", "C:\\another");
  EXPECT_FALSE(quick().ImageQuick[0].Enabled());
  EXPECT_EQ(quick().ImageQuick[0].ToolTipText(), "Empty");
  EXPECT_EQ(quick().LabelQIndex[0].Caption(), "xx");
}

// A later page shows, the group's items are all deleted (as the Launch List pane's Delete All
// does), then a person clicks where an item stood and presses back.
TEST_F(QuickTest, AStalePageLaunchesNothingAndFailsNothing) {
  Fill(GroupProgram, 25);
  ShowQuick();
  Choose(GroupProgram);
  tk::test::Click(quick().ImageQuickForward);
  // Clearing ListItem, HDDItem and USBItem leaves the group with nothing in any of its three
  // lists.
  p.lists.ListItem[GroupProgram].Clear();
  p.lists.HDDItem[GroupProgram].Clear();
  p.lists.USBItem[GroupProgram].Clear();

  tk::test::Click(quick().ImageQuick[2]);
  tk::test::Click(quick().ImageQuickBack);
  // However the clicks arrive, they find nothing to open or page to.
  quick().ImageQuick_Click(2);
  quick().ImageQuickBack_Click();
  quick().ImageQuickForward_Click();

  EXPECT_TRUE(Launches().isEmpty());
  EXPECT_TRUE(messages.shown.empty());
  EXPECT_EQ(quick().QuickLastLaunched, -1);
  EXPECT_EQ(quick().FirstIndex, 0);
  EXPECT_EQ(quick().LabelQuickShowing.Caption(), "Showing: 1-0");
  EXPECT_EQ(quick().LabelQuickTotal.Caption(), "0");
  EXPECT_EQ(quick().ImageQuick[2].Picture(), Star());
  EXPECT_EQ(quick().ImageQuickBack.Picture(), Star());
  EXPECT_FALSE(quick().ImageQuickBack.Enabled());
}

TEST_F(QuickTest, TheHiddenButtonShowsTheAskedGroupOnlyWhenItCanBeChosen) {
  Fill(GroupProgram, 3);
  Fill(GroupEmail, 2);
  p.settings.OptionQuickDefaultItem = QuickGroupNone;
  ShowQuick();
  // None of these can be chosen: -1, 5 and 9 name no group and File holds no item, so QuickGroup
  // stays None while the request is reset to -1 each time.
  for (const int asked : {-1, 5, 9, static_cast<int>(GroupFile)}) {
    p.windows.PendingQuickGroup = asked;
    quick().CommandQuickClick.setValue(true);
    EXPECT_EQ(p.windows.QuickGroup, QuickGroupNone) << asked;
    EXPECT_EQ(p.windows.PendingQuickGroup, -1);
  }
  p.windows.PendingQuickGroup = GroupEmail;
  quick().CommandQuickClick.setValue(true);
  EXPECT_EQ(p.windows.QuickGroup, GroupEmail);
  EXPECT_EQ(quick().LabelQuickShowing.Caption(), "Showing: 1-2");
}

struct DefaultGroupCase {
  int option;
  int group;
};

class LoadDefault : public QuickTest, public ::testing::WithParamInterface<DefaultGroupCase> {};

// 0 and 4 are kept as groups while 5, 7 and -1 become QuickGroupNone; the Choose window's working
// copy keeps the raw option either way, and the window loads at full size.
TEST_P(LoadDefault, TakesAGroupAndTreatsAnythingElseAsNone) {
  p.settings.OptionQuickDefaultItem = GetParam().option;
  Start();
  EXPECT_EQ(p.windows.QuickGroup, GetParam().group);
  EXPECT_EQ(w.Choose().OptionQuickDefaultItemWork, GetParam().option);
  EXPECT_EQ(quick().Width(), QuickFullWidth);
  EXPECT_EQ(quick().Height(), QuickFullHeight);
}

INSTANTIATE_TEST_SUITE_P(Quick, LoadDefault,
                         ::testing::Values(DefaultGroupCase{0, 0}, DefaultGroupCase{4, 4},
                                           DefaultGroupCase{5, QuickGroupNone},
                                           DefaultGroupCase{7, QuickGroupNone},
                                           DefaultGroupCase{-1, QuickGroupNone}));

// Only Folder holds an item, so only its choice button is enabled; with no group chosen every item
// button is an empty slot and both arrows are off.
TEST_F(QuickTest, LoadOffersTheGroupsThatHoldItemsAndNoItemYet) {
  Fill(GroupFolder, 1);
  Start();
  for (int g = 0; g < GroupCount; ++g)
    EXPECT_EQ(quick().ImageQuickChoice[g].Enabled(), g == GroupFolder) << g;
  EXPECT_TRUE(bar.PictureShowQuick.Enabled());
  for (int i = 0; i < QuickPageSize; ++i) {
    EXPECT_FALSE(quick().ImageQuick[i].Enabled());
    EXPECT_EQ(quick().ImageQuick[i].ToolTipText(), "Empty");
  }
  EXPECT_FALSE(quick().ImageQuickForward.Enabled());
  EXPECT_FALSE(quick().ImageQuickBack.Enabled());
}

} // namespace
