// The file-system object's contract, held by the host object and by the test fake alike.

#include "long_check_list.h"
#include "platform/host/host_drives.h"
#include "platform/host/host_file_system.h"
#include "temp_drives.h"
#include "tests/support/fake/fake_platform.h"

#include <QFile>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Both know a fixed drive C: and a removable drive R: that is not ready.
class HostFiles {
public:
  // Only the c folder is made, so r's folder does not exist and R: reads as a removable drive that
  // is not ready. %1 stands for the temporary root that TempDrives fills in.
  HostFiles() {
    temp.MakeFolder(QStringLiteral("c"));
    temp.DrivesFile(QStringLiteral("c: fixed %1/c\nr: removable %1/r-not-plugged\n"));
  }
  platform::FileSystem &fs() { return fs_; }
  // These helpers go around the FileSystem under test. They write straight to the host disk
  // through the drive table.
  void PutFolder(const QString &path) { ASSERT_TRUE(QDir().mkpath(Host(path))); }
  void PutFile(const QString &path, const QByteArray &content) {
    QFile file(Host(path));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
  }
  // Only the owner and others get read permission and no one gets write permission, so a later
  // WriteFile is refused with "Permission denied".
  void MakeReadOnly(const QString &path) {
    ASSERT_TRUE(QFile::setPermissions(Host(path), QFile::ReadOwner | QFile::ReadOther));
  }
  // value() fails when the path names no drive the table maps, so helpers must only be given drive
  // paths under C:.
  QString Host(const QString &path) const { return drives_.ToHost(path).value(); }

private:
  TempDrives temp;
  platform::host::HostDrives drives_{temp.sources};
  platform::host::HostFileSystem fs_{drives_};
};

class FakeFiles {
public:
  // R is removable and not ready, mirroring the host set-up, so the same expectations hold for
  // both.
  FakeFiles() { drives_.SetDrive(QLatin1Char('R'), platform::Removable, false); }
  platform::FileSystem &fs() { return fs_; }
  void PutFolder(const QString &path) { fs_.PutFolder(path); }
  void PutFile(const QString &path, const QByteArray &content) { fs_.PutFile(path, content); }
  void MakeReadOnly(const QString &path) {
    // The fake is told the attributes outright; these are the ones the host reports for a plain
    // file once it is read-only.
    fs_.SetAttributes(path, platform::Attr::Archive | platform::Attr::ReadOnly);
  }

private:
  platform::fake::FakeDrives drives_;
  platform::fake::FakeFileSystem fs_{drives_};
};

template <typename Files> class FileSystemContract : public testing::Test {
protected:
  // .settings exists to show that a name starting with a dot reads as Hidden.
  void SetUp() override {
    files.PutFolder(QStringLiteral("C:\\Data"));
    files.PutFile(QStringLiteral("C:\\Data\\List.txt"), "one\r\ntwo\r\n");
    files.PutFile(QStringLiteral("C:\\Data\\.settings"), "x");
  }
  platform::FileSystem &fs() { return files.fs(); }
  Files files;
};

using Implementations = testing::Types<HostFiles, FakeFiles>;
TYPED_TEST_SUITE(FileSystemContract, Implementations);

TYPED_TEST(FileSystemContract, FileExistsOnlyForFilesAndFolderExistsOnlyForFolders) {
  struct Case {
    const char *path;
    bool file;
    bool folder;
  };
  // Per the table, case is ignored, a trailing backslash, forward slashes and "." or ".." levels
  // are accepted, and the root counts as a folder. A drive that is not ready, an unknown letter, a
  // UNC path, an empty path and a ".." above the root all answer false to both checks.
  const Case cases[] = {
      {"C:\\Data\\List.txt", true, false},
      {"c:\\DATA\\list.TXT", true, false},
      {"C:\\Data", false, true},
      {"C:\\Data\\", false, true},
      {"c:\\data", false, true},
      {"C:\\", false, true},
      {"C:\\Data\\None", false, false},
      {"C:\\None\\List.txt", false, false},
      {"R:\\", false, false},
      {"Q:\\", false, false},
      {"\\\\server\\share", false, false},
      {"", false, false},
      {"C:/Data/List.txt", true, false},
      {"C:\\Data\\..\\Data\\.\\List.txt", true, false},
      {"C:\\..\\Data", false, false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(this->fs().FileExists(QString::fromUtf8(c.path)), c.file);
    EXPECT_EQ(this->fs().FolderExists(QString::fromUtf8(c.path)), c.folder);
  }
}

// Many checks at once answer each path as the check of that path alone does.
TYPED_TEST(FileSystemContract, ExistenceAnswersOfManyChecksAtOnceEqualThoseOfEachAlone) {
  this->files.PutFolder(QStringLiteral("C:\\Data\\Sub"));
  this->files.PutFile(QStringLiteral("C:\\Data\\Sub\\Deep.txt"), "x");
  this->files.PutFolder(QStringLiteral("C:\\Data\\Folder.txt"));
  const QStringList paths = {"C:\\Data\\List.txt",
                             "c:\\DATA\\list.TXT",
                             "C:\\Data\\Sub\\Deep.txt",
                             "C:\\data\\sub\\DEEP.TXT",
                             "C:\\Data\\Folder.txt",
                             "C:\\Data",
                             "C:\\Data\\Missing.txt",
                             "C:\\Missing\\List.txt",
                             "C:\\Data\\List.txt\\x",
                             "C:\\Data\\.settings",
                             "C:\\Data\\..\\Data\\List.txt",
                             "R:\\List.txt",
                             "Q:\\List.txt",
                             "List.txt",
                             "",
                             "C:\\"};
  // Each path is asked alone first, and those answers are the reference for the batched FilesExist
  // and FoldersExist calls.
  const auto answers = [&] {
    std::vector<std::pair<bool, bool>> fileAndFolder;
    for (const QString &path : paths) {
      fileAndFolder.emplace_back(this->fs().FileExists(path), this->fs().FolderExists(path));
    }
    return fileAndFolder;
  };
  const std::vector<std::pair<bool, bool>> alone = answers();
  const LongCheckList many(paths, alone);
  EXPECT_EQ(this->fs().FilesExist(many.paths), many.files);
  EXPECT_EQ(this->fs().FoldersExist(many.paths), many.folders);
  // Six answers are files: List.txt in two cases, Deep.txt in two cases, .settings, and the
  // ..\Data\List.txt spelling. This guards against a reference list in which everything is false.
  EXPECT_EQ(std::count_if(alone.begin(), alone.end(), [](const auto &a) { return a.first; }), 6);
}

TYPED_TEST(FileSystemContract, CreateFolderMakesOneNewLevel) {
  this->fs().CreateFolder(QStringLiteral("C:\\Data\\New"));
  EXPECT_TRUE(this->fs().FolderExists(QStringLiteral("C:\\Data\\New")));
  // Case and a trailing backslash are ignored when finding the parent, and one new level is added
  // under it.
  this->fs().CreateFolder(QStringLiteral("c:\\data\\new\\Deeper\\"));
  EXPECT_TRUE(this->fs().FolderExists(QStringLiteral("C:\\Data\\New\\Deeper")));

  // Each case throws: an existing folder in either spelling, an existing file, a missing parent, a
  // drive that is not ready, an unknown drive, and the root.
  for (const char *path : {"C:\\Data", "c:\\DATA\\", "C:\\Data\\List.txt", "C:\\Missing\\New",
                           "R:\\New", "Q:\\New", "C:\\"}) {
    SCOPED_TRACE(path);
    EXPECT_THROW(this->fs().CreateFolder(QString::fromUtf8(path)), platform::Failure);
  }
  // A failed create makes no parent folders along the way.
  EXPECT_FALSE(this->fs().FolderExists(QStringLiteral("C:\\Missing")));
}

TYPED_TEST(FileSystemContract, DeleteFileFailsWhenThereIsNoFile) {
  // Deletion ignores case. Deleting the same file again then throws, as do deleting a folder and
  // deleting on an unknown drive.
  this->fs().DeleteFile(QStringLiteral("C:\\data\\LIST.txt"));
  EXPECT_FALSE(this->fs().FileExists(QStringLiteral("C:\\Data\\List.txt")));
  for (const char *path : {"C:\\Data\\List.txt", "C:\\Data", "Q:\\x.lnk"}) {
    SCOPED_TRACE(path);
    EXPECT_THROW(this->fs().DeleteFile(QString::fromUtf8(path)), platform::Failure);
  }
  EXPECT_TRUE(this->fs().FolderExists(QStringLiteral("C:\\Data")));
}

TYPED_TEST(FileSystemContract, AttributesTellFolderFileHiddenAndReadOnly) {
  using platform::Attr;
  // A folder reads as Directory alone and a plain file as Archive alone. Hidden comes from the
  // leading dot, ReadOnly from MakeReadOnly.
  EXPECT_EQ(this->fs().GetFolderAttributes(QStringLiteral("C:\\Data\\")), Attr::Directory);
  EXPECT_EQ(this->fs().GetFileAttributes(QStringLiteral("C:\\Data\\List.txt")), Attr::Archive);
  EXPECT_EQ(this->fs().GetFileAttributes(QStringLiteral("C:\\Data\\.settings")),
            Attr::Archive | Attr::Hidden);
  this->files.MakeReadOnly(QStringLiteral("C:\\Data\\List.txt"));
  EXPECT_EQ(this->fs().GetFileAttributes(QStringLiteral("C:\\Data\\List.txt")),
            Attr::Archive | Attr::ReadOnly);

  // Each getter throws when used on the other kind of entry or on a missing path.
  EXPECT_THROW(this->fs().GetFileAttributes(QStringLiteral("C:\\Data")), platform::Failure);
  EXPECT_THROW(this->fs().GetFileAttributes(QStringLiteral("C:\\Data\\None")), platform::Failure);
  EXPECT_THROW(this->fs().GetFolderAttributes(QStringLiteral("C:\\Data\\List.txt")),
               platform::Failure);
  EXPECT_THROW(this->fs().GetFolderAttributes(QStringLiteral("C:\\None")), platform::Failure);
}

TYPED_TEST(FileSystemContract, WriteFileReplacesWholeAndReadFileGivesItBack) {
  const QString path = QStringLiteral("C:\\Data\\List.txt");
  // The reading path differs in case from the stored one. Contents come back byte for byte, with
  // CRLF kept.
  EXPECT_EQ(this->fs().ReadFile(QStringLiteral("c:\\data\\list.txt")), "one\r\ntwo\r\n");
  this->fs().WriteFile(path, "three\r\n");
  EXPECT_EQ(this->fs().ReadFile(path), "three\r\n");
  // A non-ASCII file name must round-trip through the host drive mapping and the fake alike.
  this->fs().WriteFile(QStringLiteral("C:\\Data\\Ünïcode name.txt"), "\xc3\xa9");
  EXPECT_EQ(this->fs().ReadFile(QStringLiteral("C:\\Data\\Ünïcode name.txt")), "\xc3\xa9");

  for (const char *missing : {"C:\\Data\\None.txt", "C:\\Data", "R:\\List.txt"}) {
    SCOPED_TRACE(missing);
    EXPECT_THROW(this->fs().ReadFile(QString::fromUtf8(missing)), platform::Failure);
  }
  // ReadFile on a missing parent creates nothing either.
  EXPECT_FALSE(this->fs().FolderExists(QStringLiteral("C:\\Missing")));
}

// A refused write says why in the system's words, which the program shows as they stand.
std::string RefusalOf(platform::FileSystem &fs, const QString &path, const QByteArray &content) {
  try {
    fs.WriteFile(path, content);
  } catch (const platform::WriteRefused &refused) {
    return refused.what();
  }
  return "written";
}

TYPED_TEST(FileSystemContract, ARefusedWriteGivesTheSystemsReasonAndLeavesTheFileAsItWas) {
  const QString path = QStringLiteral("C:\\Data\\List.txt");
  this->files.MakeReadOnly(path);
  // The reasons are the system's error texts. A drive that is not ready reads as a missing
  // directory, and the read-only file is refused for permission.
  const std::pair<const char *, const char *> refusals[] = {
      {"C:\\Missing\\List.txt", "No such file or directory"},
      {"C:\\Data", "Is a directory"},
      {"R:\\List.txt", "No such file or directory"},
      {"C:\\Data\\List.txt", "Permission denied"},
  };
  for (const auto &[unwritable, reason] : refusals) {
    SCOPED_TRACE(unwritable);
    EXPECT_EQ(RefusalOf(this->fs(), QString::fromUtf8(unwritable), "changed"), reason);
  }
  EXPECT_FALSE(this->fs().FolderExists(QStringLiteral("C:\\Missing")));
  // Every refusal, including the one on the read-only file, leaves the original bytes in place.
  EXPECT_EQ(this->fs().ReadFile(path), "one\r\ntwo\r\n");
}

// A write cut off before its rename leaves ".<name>.pexolar-write-" and six letters or digits,
// the name being the file's or one made from it by further endings (its damaged copies); only
// such names go. A user's own file beside the data file stays, whatever it ends in.
TYPED_TEST(FileSystemContract, DeleteLeftoverWritesRemovesOnlyWhatCutOffWritesOfTheFileLeft) {
  // These four match: a leading dot, the data file's name with optional further endings,
  // ".pexolar-write-" and exactly six letters or digits.
  const char *leftovers[] = {"C:\\Data\\.List.txt.pexolar-write-ab12cd",
                             "C:\\Data\\.List.txt.pexolar-write-000000",
                             // the writes of its damaged copies
                             "C:\\Data\\.List.txt.damaged.pexolar-write-abc123",
                             "C:\\Data\\.List.txt.damaged-2.pexolar-write-k3x9q0"};
  const char *kept[] = {
      "C:\\Data\\List.txt",
      "C:\\Data\\List.txt.damaged",
      "C:\\Data\\List.txt.backup",                     // a user's copy
      "C:\\Data\\List.txt.2024v1",                     // likewise: "." and six letters or digits
      "C:\\Data\\List.txt.Ab12Cd",                     // as the former writes named theirs
      "C:\\Data\\.List.txt.pexolar-write-ab12c",       // one character short
      "C:\\Data\\.List.txt.pexolar-write-ab12cde",     // one too many
      "C:\\Data\\.List.txt.pexolar-write-ab-2cd",      // not a letter or digit
      "C:\\Data\\List.txt.pexolar-write-ab12cd",       // no leading dot
      "C:\\Data\\.Other.txt.pexolar-write-ab12cd",     // another file's
      "C:\\Data\\.List.txtx.pexolar-write-ab12cd",     // likewise
      "C:\\Data\\.List.txt.damaged.pexolar-write-ab1", // too short
      "C:\\Data\\Sub\\.List.txt.pexolar-write-ab12cd", // another folder's
  };
  // Sub holds a look-alike that must survive, because only the data file's own folder is searched.
  this->files.PutFolder(QStringLiteral("C:\\Data\\Sub"));
  for (const char *path : leftovers) {
    this->files.PutFile(QString::fromUtf8(path), "left");
  }
  for (const char *path : kept) {
    this->files.PutFile(QString::fromUtf8(path), "kept");
  }
  this->fs().DeleteLeftoverWrites(QStringLiteral("C:\\Data\\List.txt"));
  for (const char *path : leftovers) {
    EXPECT_FALSE(this->fs().FileExists(QString::fromUtf8(path))) << path;
  }
  for (const char *path : kept) {
    EXPECT_TRUE(this->fs().FileExists(QString::fromUtf8(path))) << path;
  }
  // A file with no leftovers, or not there at all, is no failure.
  this->fs().DeleteLeftoverWrites(QStringLiteral("C:\\Data\\Missing.txt"));
}

TYPED_TEST(FileSystemContract, GetDriveKnowsLetteredDrivesOnly) {
  // "C:", "c" and "c:\\" all resolve to the same drive, reported as letter "C" and path "C:".
  for (const char *name : {"C:", "c", "c:\\"}) {
    SCOPED_TRACE(name);
    const platform::Drive drive = this->fs().GetDrive(QString::fromUtf8(name));
    EXPECT_EQ(drive.DriveLetter, QStringLiteral("C"));
    EXPECT_EQ(drive.DriveType, platform::Fixed);
    EXPECT_EQ(drive.Path, QStringLiteral("C:"));
    EXPECT_TRUE(drive.IsReady);
  }
  // A drive that is not ready is still returned with its type; only IsReady is false.
  const platform::Drive notReady = this->fs().GetDrive(QStringLiteral("r:"));
  EXPECT_EQ(notReady.DriveType, platform::Removable);
  EXPECT_FALSE(notReady.IsReady);
  // An empty name, an unknown letter, a UNC name and a path below a drive all throw.
  for (const char *name : {"", "Q:", "\\\\server\\share", "C:\\Data"}) {
    SCOPED_TRACE(name);
    EXPECT_THROW(this->fs().GetDrive(QString::fromUtf8(name)), platform::Failure);
  }
}

// A read that fails part way (here the kernel refuses to read the process's memory at address 0)
// must not pass for an empty or shorter file, which the program would then write back.
TEST(HostFileSystem, AReadThatFailsIsAFailureNeverAShorterFile) {
  // Z: maps to the host root, so Z:\proc\self\mem is an existing file whose reading fails at
  // address 0.
  TempDrives temp;
  temp.DrivesFile(QStringLiteral("c: fixed %1\nz: fixed /\n"));
  platform::host::HostDrives drives{temp.sources};
  platform::host::HostFileSystem fs{drives};
  ASSERT_TRUE(fs.FileExists(QStringLiteral("Z:\\proc\\self\\mem")));
  // ReadFile must throw here rather than return the bytes it got before the error.
  EXPECT_THROW(fs.ReadFile(QStringLiteral("Z:\\proc\\self\\mem")), platform::Failure);
}

} // namespace
