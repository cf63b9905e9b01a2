// Renaming an item of the Launch List pane.

#include "core/lists/launch_list_rename.h"
#include "tests/core/lists/launch_list_test_support.h"
#include "tests/support/program_fixture.h"

namespace {

// Running from removable drive E: with Program items on C: and on E:.
class Renaming : public ProgramTest {
protected:
  // Sets up a run from removable drive E:. Add puts each item in both its storage pair and the
  // merged pair, so the merged list is calc, notes, Zip, compared ignoring case. calc's path
  // starts with a lowercase "e:" while ProgramDriveLetterUpper is "E".
  Renaming() {
    p.start.RunningFromRemovable = -1;
    p.start.ProgramDriveLetter = "E";
    p.start.ProgramDriveLetterUpper = "E";
    Add(p.lists.HDDItem[GroupProgram], "notes", "C:\\notes.exe");
    Add(p.lists.HDDItem[GroupProgram], "Zip", "C:\\zip.exe");
    Add(p.lists.USBItem[GroupProgram], "calc", "e:\\Tools\\calc.exe");
  }
  // Keeps the merged pair and the chosen storage pair in step. The rename tests expect to find
  // each item in both.
  void Add(ListPair &storage, const QString &name, const QString &path) {
    storage.Insert(name, path);
    p.lists.ListItem[GroupProgram].Insert(name, path);
  }
  ListPair &merged = p.lists.ListItem[GroupProgram];
};

// Index 1 is notes. Every name listed exactly, the item's own name included, is refused, and
// neither the entries nor the window calls change.
TEST_F(Renaming, RefusesANameListedExactlyTheItemsOwnIncluded) {
  // merged: calc, notes, Zip
  for (const QString taken : {"notes", "calc", "Zip"}) {
    EXPECT_EQ(ActionListRename(p, GroupProgram, taken, 1), "MessageNameAlreadyListed");
  }
  EXPECT_EQ(Entries(merged),
            QStringList({"calc=e:\\Tools\\calc.exe", "notes=C:\\notes.exe", "Zip=C:\\zip.exe"}));
  EXPECT_TRUE(ListEffects(ui).isEmpty());
}

// "NOTES" is accepted because only an exact match is refused. Index 2 is then Zip, and "apple"
// sorts first, so both the merged pair and the fixed drive pair are re-sorted with Zip's path
// still beside its new name.
TEST_F(Renaming, AcceptsTheSameNameInAnotherCaseAndResortsInEveryPair) {
  EXPECT_EQ(ActionListRename(p, GroupProgram, "NOTES", 1), "");
  EXPECT_EQ(Entries(merged),
            QStringList({"calc=e:\\Tools\\calc.exe", "NOTES=C:\\notes.exe", "Zip=C:\\zip.exe"}));
  EXPECT_EQ(ActionListRename(p, GroupProgram, "apple", 2), "");
  EXPECT_EQ(Entries(merged),
            QStringList({"apple=C:\\zip.exe", "calc=e:\\Tools\\calc.exe", "NOTES=C:\\notes.exe"}));
  EXPECT_EQ(Entries(p.lists.HDDItem[GroupProgram]),
            QStringList({"apple=C:\\zip.exe", "NOTES=C:\\notes.exe"}));
  EXPECT_EQ(Entries(p.lists.USBItem[GroupProgram]), QStringList({"calc=e:\\Tools\\calc.exe"}));
  // Each rename selects the first entry of the merged name list.
  EXPECT_EQ(ListEffects(ui),
            QStringList({"SetListItemNameIndex(2,0)", "SetListItemNameIndex(2,0)"}));
}

// Index 0 is calc on "e:\Tools". The lowercase letter still matches "E", so the new name goes to
// the removable drive pair and the fixed drive pair is left as it was.
TEST_F(Renaming, FindsTheRemovableDriveSideByTheDriveLetterInAnyCase) {
  EXPECT_EQ(ActionListRename(p, GroupProgram, "Abacus", 0), "");
  EXPECT_EQ(Entries(p.lists.USBItem[GroupProgram]), QStringList({"Abacus=e:\\Tools\\calc.exe"}));
  EXPECT_EQ(Entries(p.lists.HDDItem[GroupProgram]),
            QStringList({"notes=C:\\notes.exe", "Zip=C:\\zip.exe"}));
  EXPECT_EQ(merged.Names.At(0), "Abacus");
}

// With RunningFromRemovable at 0, a path on E: is still stored in the fixed drive pair, and the
// removable drive pair stays empty.
TEST_F(Renaming, OnAFixedDriveEveryItemIsOnTheFixedDriveSide) {
  p.start.RunningFromRemovable = 0;
  p.lists.HDDItem[GroupFolder].Insert("Docs", "E:\\Docs");
  p.lists.ListItem[GroupFolder].Insert("Docs", "E:\\Docs");
  EXPECT_EQ(ActionListRename(p, GroupFolder, "Papers", 0), "");
  EXPECT_EQ(Entries(p.lists.HDDItem[GroupFolder]), QStringList({"Papers=E:\\Docs"}));
  EXPECT_EQ(p.lists.USBItem[GroupFolder].Count(), 0);
}

// The Email item is inserted only into its merged pair, and the rename is done there alone. The
// selection call differs from the Program group's only in its first number.
TEST_F(Renaming, EmailAndWebItemsLiveOnlyInTheirMergedPair) {
  p.lists.ListItem[GroupEmail].Insert("Bob", "bob@example.com");
  EXPECT_EQ(ActionListRename(p, GroupEmail, "Robert", 0), "");
  EXPECT_EQ(Entries(p.lists.ListItem[GroupEmail]), QStringList({"Robert=bob@example.com"}));
  EXPECT_EQ(ListEffects(ui), QStringList({"SetListItemNameIndex(3,0)"}));
}

// -1, 3 and 40 all fall outside the three merged entries. Even the name with a quote, which is
// refused at a valid index, returns "" here with no change and no message.
TEST_F(Renaming, WithNoEntrySelectedChangesAndShowsNothing) {
  for (int index : {-1, 3, 40}) {
    EXPECT_EQ(ActionListRename(p, GroupProgram, "Other", index), "") << index;
    EXPECT_EQ(ActionListRename(p, GroupProgram, "Bad\"name", index), "") << index;
  }
  EXPECT_EQ(merged.Count(), 3);
  EXPECT_TRUE(ListEffects(ui).isEmpty());
  EXPECT_TRUE(messages.shown.empty());
}

// A quote, a carriage return or a line feed each gets the message key, and calc at index 0 keeps
// its name.
TEST_F(Renaming, RefusesAnUnsafeName) {
  for (const QString name : {"a\"b", "a\rb", "a\nb"})
    EXPECT_EQ(ActionListRename(p, GroupProgram, name, 0), "MessageUnstorableCharacter");
  EXPECT_EQ(merged.Names.At(0), "calc");
  EXPECT_TRUE(ListEffects(ui).isEmpty());
}

} // namespace
