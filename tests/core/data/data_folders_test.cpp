#include "core/data/data_folders.h"
#include "tests/support/program_fixture.h"
#include <ostream>

namespace {

// The thirteen paths in one order: per-computer, travelling, family.
QStringList Paths(const SettingsState &s) {
  return {s.SetFilePath,     s.ListFilePath, s.ListFoldPath,  s.ListProgPath,    s.COMDataPath,
          s.ListMailPath,    s.ListWebPath,  s.USBDataPath,   s.ListUSBFilePath, s.ListUSBFoldPath,
          s.ListUSBProgPath, s.GuruFilePath, s.FamilyFilePath};
}

QStringList ExpectedPaths(const QString &perComputer, const QString &travelling,
                          const QString &family) {
  return {perComputer + "Set.Tolvane",        perComputer + "ListFile.Tolvane",
          perComputer + "ListFold.Tolvane",   perComputer + "ListProg.Tolvane",
          travelling + "COMData.Tolvane",     travelling + "ListMail.Tolvane",
          travelling + "ListWeb.Tolvane",     travelling + "USBData.Tolvane",
          travelling + "ListUSBFile.Tolvane", travelling + "ListUSBFold.Tolvane",
          travelling + "ListUSBProg.Tolvane", family + "Guru.Tolvane",
          family + "Brenmoor.Tolvane"};
}

struct LayoutCase {
  const char *name;
  int removable;
  QString computerName;
  QStringList existing; // folders there before
  QStringList created;  // CreateFolder calls, in order
  QString perComputer;
  QString travelling;
  QString family;
};

void PrintTo(const LayoutCase &c, std::ostream *os) { *os << c.name; }

class DataFolders : public ProgramTest, public testing::WithParamInterface<LayoutCase> {};

TEST_P(DataFolders, CreateTheMissingFoldersInOrderAndSetTheThirteenPaths) {
  const LayoutCase &c = GetParam();
  fake.drives.SetDrive('D', platform::Fixed);
  fake.drives.SetDrive('E', platform::Removable);
  p.start.SystemDriveRoot = "C:\\";
  p.start.ProgramDriveRoot = c.removable ? "E:\\" : "D:\\";
  p.start.ComputerName = c.computerName;
  for (const QString &folder : c.existing) {
    fake.fs.PutFolder(folder);
  }

  AtStartSetFileFolder(p, c.removable);

  const std::vector<QString> created = fake.fs.PathsOf("CreateFolder");
  EXPECT_EQ(QStringList(created.begin(), created.end()), c.created);
  for (const QString &folder : c.created) {
    EXPECT_TRUE(fake.fs.HasFolder(folder)) << folder.toStdString();
  }
  EXPECT_EQ(Paths(p.settings), ExpectedPaths(c.perComputer, c.travelling, c.family));
  EXPECT_TRUE(messages.shown.empty());
}

const QString FixedApps = "C:\\Tolvane\\Tolva Apps\\Pexolar\\";

INSTANTIATE_TEST_SUITE_P(
    Cases, DataFolders,
    testing::Values(
        // On a fixed drive the data lie on the Windows drive, even for a program on D:, and
        // the per-computer folder is the travelling one.
        LayoutCase{
            "FixedDriveFirstRun",
            0,
            "OFFICE",
            {},
            {"C:\\Tolvane\\", "C:\\Tolvane\\Brenmoor\\", "C:\\Tolvane\\Tolva Apps\\", FixedApps},
            FixedApps,
            FixedApps,
            "C:\\Tolvane\\Brenmoor\\"},
        LayoutCase{"FixedDriveAgain",
                   0,
                   "OFFICE",
                   {"C:\\Tolvane\\Brenmoor", FixedApps},
                   {},
                   FixedApps,
                   FixedApps,
                   "C:\\Tolvane\\Brenmoor\\"},
        LayoutCase{"RemovableDriveFirstRun",
                   -1,
                   "OFFICE",
                   {},
                   {"E:\\Tolvane\\", "E:\\Tolvane\\Brenmoor\\", "E:\\Tolvane\\Tolva Apps\\",
                    "E:\\Tolvane\\Tolva Apps\\Pexolar\\", "E:\\Tolvane\\OFFICE\\",
                    "E:\\Tolvane\\OFFICE\\Pexolar\\"},
                   "E:\\Tolvane\\OFFICE\\Pexolar\\",
                   "E:\\Tolvane\\Tolva Apps\\Pexolar\\",
                   "E:\\Tolvane\\Brenmoor\\"},
        // The same drive on a second computer: only that computer's folders are new.
        LayoutCase{"RemovableDriveOnASecondComputer",
                   -1,
                   "HOME",
                   {"E:\\Tolvane\\Brenmoor", "E:\\Tolvane\\Tolva Apps\\Pexolar",
                    "E:\\Tolvane\\OFFICE\\Pexolar"},
                   {"E:\\Tolvane\\HOME\\", "E:\\Tolvane\\HOME\\Pexolar\\"},
                   "E:\\Tolvane\\HOME\\Pexolar\\",
                   "E:\\Tolvane\\Tolva Apps\\Pexolar\\",
                   "E:\\Tolvane\\Brenmoor\\"},
        // A computer name from the environment stays one folder level inside the maker folder.
        LayoutCase{"ComputerNameWithPathCharacters",
                   -1,
                   "..\\up:x",
                   {"E:\\Tolvane\\Brenmoor", "E:\\Tolvane\\Tolva Apps\\Pexolar"},
                   {"E:\\Tolvane\\.._up_x\\", "E:\\Tolvane\\.._up_x\\Pexolar\\"},
                   "E:\\Tolvane\\.._up_x\\Pexolar\\",
                   "E:\\Tolvane\\Tolva Apps\\Pexolar\\",
                   "E:\\Tolvane\\Brenmoor\\"},
        LayoutCase{"EmptyComputerName",
                   -1,
                   "",
                   {"E:\\Tolvane\\Brenmoor", "E:\\Tolvane\\Tolva Apps\\Pexolar"},
                   {"E:\\Tolvane\\_\\", "E:\\Tolvane\\_\\Pexolar\\"},
                   "E:\\Tolvane\\_\\Pexolar\\",
                   "E:\\Tolvane\\Tolva Apps\\Pexolar\\",
                   "E:\\Tolvane\\Brenmoor\\"}),
    [](const testing::TestParamInfo<LayoutCase> &param) { return param.param.name; });

class DataFolderFailure : public ProgramTest {};

TEST_F(DataFolderFailure, IsReportedAndLeavesTheLaterPathsEmpty) {
  p.start.SystemDriveRoot = "C:\\";
  fake.fs.FailOn("CreateFolder", "C:\\Tolvane\\Tolva Apps\\");
  messages.Answer(MessageReply::Cancel);

  AtStartSetFileFolder(p, 0);

  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].key, "Pexolar:Bug:AtStartSetFileFolder");
  EXPECT_EQ(p.settings.FamilyFilePath, "C:\\Tolvane\\Brenmoor\\Brenmoor.Tolvane");
  EXPECT_EQ(p.settings.GuruFilePath, "C:\\Tolvane\\Brenmoor\\Guru.Tolvane");
  EXPECT_EQ(p.settings.COMDataPath, "");
  EXPECT_EQ(p.settings.SetFilePath, "");
}

// Another user's data folder on a stick any user may write: nothing is made in it, nothing in it
// or below it is used, no lock is made there, and the user is told once, the folder named.
class ForeignDataFolder : public ProgramTest {};

TEST_F(ForeignDataFolder, IsNamedOnceAndNothingInOrBelowItIsUsed) {
  fake.drives.SetDrive('E', platform::Removable);
  p.start.ProgramDriveRoot = "E:\\";
  p.start.ComputerName = "OFFICE";
  fake.fs.PutFolder("E:\\Tolvane");
  fake.fs.SetOwnedByAnotherUser("E:\\Tolvane");
  messages.Answer(MessageReply::OK);

  AtStartSetFileFolder(p, -1);

  EXPECT_TRUE(fake.fs.PathsOf("CreateFolder").empty());
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].key, "MessageDataOfAnotherUser");
  EXPECT_TRUE(messages.shown[0].text.contains("E:\\Tolvane\\"));
  for (const QString &file : Paths(p.settings)) {
    EXPECT_TRUE(p.settings.DataFilesLeftAlone.contains(file)) << file.toStdString();
  }
  EXPECT_TRUE(p.settings.DataLockPath.isEmpty());
  EXPECT_EQ(p.start.DataFolderReadOnly, 0);
}

// A data file of another user's (or a link of theirs, or one leading to theirs) in the user's
// own folder is named, and left alone; the others are used.
TEST_F(ForeignDataFolder, AFileOfAnotherUserInTheUsersFolderIsTheOnlyOneLeftAlone) {
  p.start.SystemDriveRoot = "C:\\";
  const QString web = "C:\\Tolvane\\Tolva Apps\\Pexolar\\ListWeb.Tolvane";
  fake.fs.PutFile(web, "theirs");
  fake.fs.SetOwnedByAnotherUser(web);
  messages.Answer(MessageReply::OK);

  AtStartSetFileFolder(p, 0);

  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_TRUE(messages.shown[0].text.contains(web));
  EXPECT_EQ(p.settings.DataFilesLeftAlone, QSet<QString>{web});
  EXPECT_FALSE(p.settings.DataLockPath.isEmpty());
}

} // namespace
