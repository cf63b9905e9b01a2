/*
 * Tests KeepDamagedCopy and KeepDamagedCopyOnce on a fake file system: the name the copy of a
 * damaged file gets, what the copy holds, and what it leaves untouched. Each case builds a fresh
 * FakePlatform and puts the damaged file plus any earlier copies or folders. It then clears the
 * recorded calls and checks the WriteFile calls and the file contents.
 */
#include "core/data/damaged_copy.h"
#include "tests/support/fake/fake_platform.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Every expected copy name is this path with a suffix appended, so the cases differ only in what
// already exists beside it.
const QString File = "C:\\Data\\Set.Tolvane";

// Each damaged copy is kept under a name of its own: the first of "<file>.damaged",
// "<file>.damaged-2", "-3"... that no file or folder holds.
TEST(DamagedCopy, TakesTheFirstFreeNameAndOverwritesNoEarlierCopy) {
  struct Case {
    const char *what;
    QStringList copiesBefore;
    QStringList foldersBefore;
    QString copy;
  };
  const Case cases[] = {
      {"the first damage", {}, {}, File + ".damaged"},
      {"a second damage", {File + ".damaged"}, {}, File + ".damaged-2"},
      {"a third damage", {File + ".damaged", File + ".damaged-2"}, {}, File + ".damaged-3"},
      {"a name freed since", {File + ".damaged-2"}, {}, File + ".damaged"},
      {"a folder of the name", {}, {File + ".damaged"}, File + ".damaged-2"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    platform::fake::FakePlatform fake;
    fake.fs.PutFile(File, "damaged now");
    for (const QString &copy : c.copiesBefore) {
      fake.fs.PutFile(copy, "damaged before");
    }
    for (const QString &folder : c.foldersBefore) {
      fake.fs.PutFolder(folder);
    }
    // Clearing here makes PathsOf report only the calls that KeepDamagedCopy itself makes.
    fake.fs.calls.clear();
    KeepDamagedCopy(fake.fs, File);
    // There is exactly one write, at the first free name: with .damaged and .damaged-2 present,
    // the copy lands at .damaged-3.
    EXPECT_EQ(fake.fs.PathsOf("WriteFile"), std::vector<QString>{c.copy});
    EXPECT_EQ(fake.fs.Content(c.copy), QByteArray("damaged now"));
    for (const QString &copy : c.copiesBefore) {
      EXPECT_EQ(fake.fs.Content(copy), QByteArray("damaged before"));
    }
    EXPECT_EQ(fake.fs.Content(File), QByteArray("damaged now"));
  }
}

TEST(DamagedCopy, AFileThatCannotBeReadIsNotToBeWrittenOver) {
  platform::fake::FakePlatform fake;
  fake.fs.PutFile(File, "damaged now");
  fake.fs.FailOn("ReadFile", File);
  int damaged = -1;
  // A failed read of the original makes the call throw before any copy is written and before the
  // flag is changed from -1.
  EXPECT_THROW(KeepDamagedCopyOnce(fake.fs, File, damaged), platform::Failure);
  EXPECT_EQ(damaged, -1);
  EXPECT_TRUE(fake.fs.PathsOf("WriteFile").empty());
}

TEST(DamagedCopy, IsKeptOnceAndNotForAMissingOrSoundFile) {
  platform::fake::FakePlatform fake;
  int damaged = -1;
  KeepDamagedCopyOnce(fake.fs, File, damaged); // no file: nothing to keep
  EXPECT_EQ(damaged, 0);
  fake.fs.PutFile(File, "sound");
  KeepDamagedCopyOnce(fake.fs, File, damaged);
  damaged = -1;
  KeepDamagedCopyOnce(fake.fs, File, damaged);
  KeepDamagedCopyOnce(fake.fs, File, damaged);
  // The three calls made while the file exists write only one copy between them, at the first
  // name.
  EXPECT_EQ(fake.fs.PathsOf("WriteFile"), std::vector<QString>{File + ".damaged"});
}

} // namespace
