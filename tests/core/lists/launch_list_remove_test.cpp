// Taking items out of the launch lists: the entry with exactly the name and path asked for, from
// the merged pair and from the storage pair that holds it.

#include "core/lists/launch_list_remove.h"
#include "core/program.h"
#include "tests/core/lists/launch_list_test_support.h"
#include "tests/support/program_fixture.h"

namespace {

// Running from removable drive E: with the same name three times in the File group, in two cases.
class Removing : public ProgramTest {
protected:
  Removing() {
    p.start.RunningFromRemovable = -1;
    p.start.ProgramDriveLetterUpper = "E";
    Add("Bob", "C:\\first.txt");
    Add("bob", "e:\\lower.txt");
    Add("Bob", "E:\\second.txt");
  }
  void Add(const QString &name, const QString &path) {
    merged.Insert(name, path);
    StoragePairHolding(p, GroupFile, path).Insert(name, path);
  }
  ListPair &merged = p.lists.ListItem[GroupFile];
};

TEST_F(Removing, TakesTheEntryWithThatNameAndPathFromItsOwnPairs) {
  ASSERT_EQ(Entries(merged),
            QStringList({"Bob=C:\\first.txt", "bob=e:\\lower.txt", "Bob=E:\\second.txt"}));
  EXPECT_TRUE(RemoveListedItem(p, GroupFile, "Bob", "E:\\second.txt"));
  EXPECT_EQ(Entries(merged), QStringList({"Bob=C:\\first.txt", "bob=e:\\lower.txt"}));
  EXPECT_EQ(Entries(p.lists.USBItem[GroupFile]), QStringList({"bob=e:\\lower.txt"}));
  EXPECT_EQ(Entries(p.lists.HDDItem[GroupFile]), QStringList({"Bob=C:\\first.txt"}));
}

TEST_F(Removing, AnEntryNotListedChangesNothing) {
  for (const auto &[name, path] : {std::pair{"Bob", "C:\\elsewhere.txt"},
                                   std::pair{"BOB", "C:\\first.txt"}, std::pair{"Ann", "x"}}) {
    EXPECT_FALSE(RemoveListedItem(p, GroupFile, name, path)) << name;
  }
  EXPECT_EQ(merged.Count(), 3);
  EXPECT_EQ(p.lists.USBItem[GroupFile].Count(), 2);
  EXPECT_EQ(p.lists.HDDItem[GroupFile].Count(), 1);
}

TEST_F(Removing, AnAddressStartingWithTheDrivesLetterHasNoStoragePairToLeave) {
  p.lists.ListItem[GroupEmail].Insert("Ed", "ed@example.org");
  EXPECT_TRUE(RemoveListedItem(p, GroupEmail, "Ed", "ed@example.org"));
  EXPECT_EQ(p.lists.ListItem[GroupEmail].Count(), 0);
  EXPECT_EQ(p.lists.USBItem[GroupFile].Count(), 2);
}

TEST_F(Removing, AllOfAGroupEmptiesItsMergedAndBothStoragePairs) {
  p.lists.HDDItem[GroupFolder].Insert("Docs", "C:\\Docs");
  RemoveAllListed(p, GroupFile);
  EXPECT_EQ(merged.Count(), 0);
  EXPECT_EQ(p.lists.USBItem[GroupFile].Count(), 0);
  EXPECT_EQ(p.lists.HDDItem[GroupFile].Count(), 0);
  EXPECT_EQ(p.lists.HDDItem[GroupFolder].Count(), 1);
}

} // namespace
