// A removal from the Launch List pane reaches the storage pair that holds the entry: the
// removable drive's when the program runs from it and the path starts with its letter in either
// case, else the fixed-drive pair; Email and Web URL entries have no storage pair.

#include "tests/windows/choose/launch_list_fixture.h"
#include "windows/choose/frm_choose.h"

#include <ostream>

namespace {

struct SideCase {
  const char *name;
  // Assigned to RunningFromRemovable. Any nonzero value makes the kept E: entry go to the
  // removable pair.
  int removable;
  int group;
  const char *path;
};

std::ostream &operator<<(std::ostream &out, const SideCase &c) { return out << c.name; }

class RemovalSide : public LaunchListTest, public ::testing::WithParamInterface<SideCase> {};

// "Gone" sorts before both kept names, so it is the entry selected when the group's page is shown,
// and Remove then Yes removes it.
TEST_P(RemovalSide, TakesTheEntryOutOfItsOwnPair) {
  const SideCase &k = GetParam();
  p.start.RunningFromRemovable = k.removable;
  List(k.group, "Gone", k.path);
  List(k.group, "Kept on the stick", "E:\\kept");
  List(k.group, "Kept at home", "C:\\kept");
  OpenPane();
  tk::test::Click(c().ImageShowList[k.group]);

  tk::test::Click(c().ImageListRemove[k.group]);
  tk::test::Click(c().ImageConfirmClearList);

  EXPECT_EQ(Merged(k.group), (QStringList{"Kept at home", "Kept on the stick"}));
  EXPECT_TRUE(messages.shown.empty());
  // Groups at or beyond StoredGroupCount, Email and Web URL in these rows, have no storage pair,
  // so only the merged list is checked for them.
  if (k.group >= StoredGroupCount)
    return;
  const QStringList portable = StoredPortable(k.group);
  const QStringList home = Stored(k.group);
  EXPECT_FALSE(portable.contains("Gone"));
  EXPECT_FALSE(home.contains("Gone"));
  // Only the two kept entries remain, split between the two pairs. The removable pair's count also
  // shows on LabelUSBTotal.
  EXPECT_EQ(portable.size() + home.size(), 2);
  EXPECT_EQ(c().LabelUSBTotal[k.group].Caption(), QString::number(portable.size()));
  // Worked example: with removable -1, "E:\kept" goes to the removable pair, giving 1; with 0,
  // both kept entries are in the fixed-drive pair.
  EXPECT_EQ(portable.size(), k.removable != 0 ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    LaunchList, RemovalSide,
    ::testing::Values(SideCase{"PortableFileOnTheStick", -1, GroupFile, "E:\\gone.txt"},
                      SideCase{"LowerCaseLetter", -1, GroupFolder, "e:\\gone"},
                      SideCase{"PortableFileAtHome", -1, GroupProgram, "C:\\gone.exe"},
                      SideCase{"FixedDriveRun", 0, GroupFile, "E:\\gone.txt"},
                      SideCase{"AddressStartingWithTheLetter", -1, GroupEmail, "ed@example.org"},
                      SideCase{"UrlStartingWithTheLetter", -1, GroupWebURL, "example.org"}),
    [](const ::testing::TestParamInfo<SideCase> &param) { return std::string(param.param.name); });

// Both entries are named Calc, so the removal must go by the selected entry's path. Index 1 is the
// New path, as asserted, which leaves only the Old path in the stored pair and the merged list.
TEST_F(LaunchListTest, OfTwoEntriesSharingANameTheOneRemovedLeavesItsStoragePair) {
  List(GroupProgram, "Calc", "C:\\Old\\calc.exe");
  List(GroupProgram, "Calc", "C:\\New\\calc.exe");
  OpenPane();
  c().ComboListItemName[GroupProgram].setListIndex(1);
  ASSERT_EQ(c().ComboListItemPath[GroupProgram].Text(), "C:\\New\\calc.exe");

  tk::test::Click(c().ImageListRemove[GroupProgram]);
  tk::test::Click(c().ImageConfirmClearList);

  const ListPair &stored = p.lists.HDDItem.at(GroupProgram);
  ASSERT_EQ(stored.Count(), 1);
  EXPECT_EQ(stored.Paths.At(0), "C:\\Old\\calc.exe");
  EXPECT_EQ(p.lists.ListItem.at(GroupProgram).Paths.At(0), "C:\\Old\\calc.exe");
}

// Delete All on the File page empties both of that group's pairs and sets both totals to 0, while
// the Folder group's stored entry is untouched.
TEST_F(LaunchListTest, DeleteAllEmptiesBothStoragePairsOfTheGroup) {
  p.start.RunningFromRemovable = -1;
  List(GroupFile, "On the stick", "E:\\a.txt");
  List(GroupFile, "At home", "C:\\b.txt");
  List(GroupFolder, "Docs", "C:\\Docs");
  OpenPane();
  tk::test::Click(c().ImageShowList[GroupFile]);

  tk::test::Click(c().ImageListClear[GroupFile]);
  tk::test::Click(c().ImageConfirmClearList);

  EXPECT_TRUE(Merged(GroupFile).isEmpty());
  EXPECT_TRUE(StoredPortable(GroupFile).isEmpty());
  EXPECT_TRUE(Stored(GroupFile).isEmpty());
  EXPECT_EQ(c().LabelUSBTotal[GroupFile].Caption(), "0");
  EXPECT_EQ(c().LabelListTotalA[GroupFile].Caption(), "0");
  EXPECT_EQ(Stored(GroupFolder), QStringList{"Docs"});
}

} // namespace
