// The drive, folder and file lists over the virtual drives.

#include "tests/support/fake_folder_reader.h"
#include "tests/support/qt_printers.h"
#include "tests/support/toolkit_driver.h"

#include "platform/host/host_drives.h"
#include "platform/host/host_file_system.h"
#include "tests/support/fake/fake_platform.h"
#include "toolkit/toolkit.h"

#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Each handler appends one line to log, so a test can check both which events ran and the order
// they ran in.
class BrowseWindow : public tk::Form {
public:
  BrowseWindow()
      : DriveWork(*this, 0, 720, 1692, 288), DirWork(*this, 120, 1440, 2412, 3528),
        FileWork(*this, 2640, 1440, 2412, 3528) {
    DriveWork.Change = [this] { log << "DriveWork.Change " + DriveWork.Drive(); };
    DirWork.Change = [this] { log << "DirWork.Change " + DirWork.Path(); };
    // ListIndex here counts among the subfolders only, not the ancestor rows.
    DirWork.Click = [this] { log << QStringLiteral("DirWork.Click %1").arg(DirWork.ListIndex()); };
    FileWork.Click = [this] { log << "FileWork.Click " + FileWork.FileName(); };
  }
  tk::DriveListBox DriveWork;
  tk::DirListBox DirWork;
  tk::FileListBox FileWork;
  QStringList log;
};

// Members are built in declaration order: fake before folders, which reads fake.fs, and both
// before window, which the constructor body wires to them.
class FileListsTest : public ::testing::Test {
protected:
  FileListsTest() {
    fake.drives.SetDrive(QLatin1Char('E'), platform::Removable);
    // The false argument leaves drive A without a medium, so reading it fails while the drive
    // still appears in the list.
    fake.drives.SetDrive(QLatin1Char('A'), platform::Removable, false); // no medium
    folders.PutFile(QStringLiteral("C:\\Apps\\Tool.EXE"));
    folders.PutFile(QStringLiteral("C:\\Apps\\readme.txt"));
    folders.PutFile(QStringLiteral("C:\\Apps\\setup.exe"));
    // A name starting with a dot is kept out of the file list, so the unfiltered list shows three
    // files, not four.
    folders.PutFile(QStringLiteral("C:\\Apps\\.hidden.exe"));
    folders.PutFolder(QStringLiteral("C:\\Apps\\zeta"));
    folders.PutFolder(QStringLiteral("C:\\Apps\\Beta"));
    folders.PutFolder(QStringLiteral("C:\\Apps\\alpha"));
    folders.PutFolder(QStringLiteral("E:\\Portable"));
    // Setting up the lists here must not fire Change or Click, as SettingUpRunsNoHandler checks.
    window.DriveWork.setFileSystem(fake.drives, fake.fs, QStringLiteral("C:\\Apps"));
    window.DirWork.setFileSystem(fake.drives, fake.fs, QStringLiteral("C:\\Apps"), &folders);
    window.FileWork.setFileSystem(fake.drives, fake.fs, &folders);
    window.FileWork.setPath(QStringLiteral("C:\\Apps"));
  }

  platform::fake::FakePlatform fake;
  FakeFolderReader folders{fake.fs};
  BrowseWindow window;
};

TEST_F(FileListsTest, SettingUpRunsNoHandler) {
  // The drive is reported in lower case with no folder, even though it was set from "C:\\Apps".
  EXPECT_EQ(window.DriveWork.Drive(), QStringLiteral("c:"));
  EXPECT_EQ(window.DirWork.Path(), QStringLiteral("C:\\Apps"));
  EXPECT_TRUE(window.log.isEmpty()) << window.log.join(", ").toStdString();
}

TEST_F(FileListsTest, TheFolderListShowsAncestorsThenSortedSubfolders) {
  const tk::DirListBox &dir = window.DirWork;
  // Negative indexes walk up the ancestors: -1 is the current folder, -2 its parent, and -3 is
  // past the root, so it is empty.
  EXPECT_EQ(dir.List(-1), QStringLiteral("C:\\Apps"));
  EXPECT_EQ(dir.List(-2), QStringLiteral("C:\\"));
  EXPECT_EQ(dir.List(-3), QString());
  // ListCount counts only the subfolders at 0 and above, sorted without regard to case: alpha,
  // Beta, zeta.
  ASSERT_EQ(dir.ListCount(), 3);
  EXPECT_EQ((QStringList{dir.List(0), dir.List(1), dir.List(2)}),
            QStringList({"C:\\Apps\\alpha", "C:\\Apps\\Beta", "C:\\Apps\\zeta"}));
}

TEST_F(FileListsTest, PathRunsChangeOnlyWhenTheFolderDiffers) {
  // Case and a trailing backslash are ignored when comparing folders, so this call logs nothing.
  window.DirWork.setPath(QStringLiteral("c:\\apps\\")); // the same folder, other spelling
  window.DirWork.setPath(QStringLiteral("C:\\Apps\\Beta"));
  // ".." resolves against the current folder, Beta, back to C:\\Apps, which differs, so Change
  // runs.
  window.DirWork.setPath(QStringLiteral(".."));
  EXPECT_EQ(window.log, QStringList({"DirWork.Change C:\\Apps\\Beta", "DirWork.Change C:\\Apps"}));
}

TEST_F(FileListsTest, ADriveAloneReturnsToThatDrivesLastFolder) {
  // A drive that has not been visited yet opens at its root, E:\\.
  window.DirWork.setPath(QStringLiteral("e:"));
  window.DirWork.setPath(QStringLiteral("E:\\Portable"));
  // Text after the drive letter is dropped, and C: returns to C:\\Apps, the folder last used
  // there.
  window.DirWork.setPath(QStringLiteral("c: [SYSTEM]")); // as a drive list may show it
  window.DirWork.setPath(QStringLiteral("e:"));
  EXPECT_EQ(window.log, QStringList({"DirWork.Change E:\\", "DirWork.Change E:\\Portable",
                                     "DirWork.Change C:\\Apps", "DirWork.Change E:\\Portable"}));
}

struct FailingPath {
  const char *name;
  const char *path;
};

class FolderListFailure : public FileListsTest,
                          public ::testing::WithParamInterface<FailingPath> {};

// A failed setPath throws platform::Failure and leaves the path, the file count of 3 and the log
// as they were.
TEST_P(FolderListFailure, ThrowsAndKeepsTheFolder) {
  EXPECT_THROW(window.DirWork.setPath(QString::fromLatin1(GetParam().path)), platform::Failure);
  EXPECT_THROW(window.FileWork.setPath(QString::fromLatin1(GetParam().path)), platform::Failure);
  EXPECT_EQ(window.DirWork.Path(), QStringLiteral("C:\\Apps"));
  EXPECT_EQ(window.FileWork.Path(), QStringLiteral("C:\\Apps"));
  EXPECT_EQ(window.FileWork.ListCount(), 3);
  EXPECT_TRUE(window.log.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Paths, FolderListFailure,
                         ::testing::Values(FailingPath{"DriveNotReady", "a:"},
                                           FailingPath{"UnknownDrive", "q:\\"},
                                           FailingPath{"MissingFolder", "C:\\Nowhere"}),
                         [](const ::testing::TestParamInfo<FailingPath> &param) {
                           // The name field becomes each case's test name, which must be a valid
                           // identifier.
                           return std::string(param.param.name);
                         });

TEST_F(FileListsTest, WritingANotReadyDriveFailsButChoosingItRunsChange) {
  // Setting a drive that has no medium throws and keeps "c:".
  EXPECT_THROW(window.DriveWork.setDrive(QStringLiteral("a:")), platform::Failure);
  EXPECT_EQ(window.DriveWork.Drive(), QStringLiteral("c:"));
  // Only the drive part of a path is used, so this changes to "e:"; the next call names the same
  // drive and logs nothing.
  window.DriveWork.setDrive(QStringLiteral("E:\\Portable"));
  window.DriveWork.setDrive(QStringLiteral("e:"));
  // Choosing a list row bypasses the readiness check: index 0 is "a:", and Change runs with no
  // exception.
  window.DriveWork.setListIndex(0); // the user's choice of "a:" in the list is not tested
  EXPECT_EQ(window.log, QStringList({"DriveWork.Change e:", "DriveWork.Change a:"}));
}

// The file names a file list shows, in its order.
QStringList Listed(const tk::FileListBox &files) {
  QStringList names;
  for (int i = 0; i < files.ListCount(); ++i) {
    names << files.List(i);
  }
  return names;
}

TEST_F(FileListsTest, TheFileListMatchesItsPatternWithoutRegardToCase) {
  // With no pattern set, every file that is not hidden is listed, sorted without regard to case,
  // so "Tool.EXE" comes after "setup.exe".
  EXPECT_EQ(Listed(window.FileWork), QStringList({"readme.txt", "setup.exe", "Tool.EXE"}));
  window.FileWork.setPattern(QStringLiteral("*.exe"));
  // "*.exe" matches "Tool.EXE" as well, because matching ignores case.
  EXPECT_EQ(Listed(window.FileWork), QStringList({"setup.exe", "Tool.EXE"}));
}

TEST_F(FileListsTest, RefreshKeepsTheSelectionNumberSoClearingItRunsClick) {
  window.FileWork.setFileName(QStringLiteral("setup.exe"));
  // Refresh keeps ListIndex, so no Click runs; the next line changes the index from 1 to -1, which
  // runs Click with an empty FileName.
  window.FileWork.Refresh();
  window.FileWork.setListIndex(-1);
  // Re-reading the folder clears the selection, which is already -1, so no further Click is
  // logged.
  window.FileWork.setPath(QStringLiteral("C:\\Apps")); // a new reading leaves no selection
  EXPECT_EQ(window.log, QStringList({"FileWork.Click setup.exe", "FileWork.Click "}));
  EXPECT_EQ(window.FileWork.ListIndex(), -1);
}

// The middle of a row of a list control, in pixels inside the control.
QPoint RowMiddle(tk::Control &list, int row) {
  // visualItemRect is in viewport coordinates; mapTo converts it to the list widget's own
  // coordinates for the simulated click.
  auto *view = qobject_cast<QListWidget *>(list.widget());
  return view->viewport()->mapTo(view, view->visualItemRect(view->item(row)).center());
}

TEST_F(FileListsTest, TheUserSelectsWithAClickAndOpensWithADoubleClick) {
  window.Show();
  tk::test::Click(window.FileWork, RowMiddle(window.FileWork, 1));
  // The visible rows are C:\\, Apps, alpha and Beta, so row 3 is Beta, which is subfolder index 1.
  tk::test::Click(window.DirWork, RowMiddle(window.DirWork, 3)); // below C:\ and Apps: Beta
  // A double-click opens Beta, firing Change, and the new list has no selection, so ListIndex is
  // -1.
  tk::test::DoubleClick(window.DirWork, RowMiddle(window.DirWork, 3));
  EXPECT_EQ(window.log, QStringList({"FileWork.Click setup.exe", "DirWork.Click 1",
                                     "DirWork.Change C:\\Apps\\Beta"}));
  EXPECT_EQ(window.DirWork.ListIndex(), -1);
}

// Drive C: over a temporary host folder, with no mounted volumes, for the host's own reader.
struct HostDriveC {
  QTemporaryDir prefix;
  // This must be declared after prefix and before drives, so the table files exist before
  // HostDrives reads them.
  bool tablesWritten = WriteTables(prefix);
  platform::host::HostDrives drives{platform::host::DriveSources{
      prefix.path(), prefix.filePath(QStringLiteral("mountinfo")), prefix.path()}};
  platform::host::HostFileSystem fs{drives};

  // The host path of a path below the drive's root.
  QString Host(const QString &relative) const {
    return prefix.filePath(QStringLiteral("c/") + relative);
  }

  // Creates the host folder for C:, writes a drives table with one fixed drive mapped to it, and
  // an empty mountinfo; returns false if any step fails.
  static bool WriteTables(const QTemporaryDir &prefix) {
    QFile table(prefix.filePath(QStringLiteral("drives")));
    QFile noMounts(prefix.filePath(QStringLiteral("mountinfo")));
    return QDir().mkpath(prefix.filePath(QStringLiteral("c"))) &&
           table.open(QIODevice::WriteOnly) &&
           table.write(("c: fixed " + prefix.filePath(QStringLiteral("c")) + "\n").toUtf8()) > 0 &&
           noMounts.open(QIODevice::WriteOnly);
  }
};

TEST(HostFolderReader, ReadsTheHostFolderBehindADrive) {
  HostDriveC host;
  ASSERT_TRUE(host.tablesWritten);
  // ".cache" starts with a dot, so the folder list leaves it out and shows only "sub".
  ASSERT_TRUE(QDir().mkpath(host.Host(QStringLiteral("Apps/sub"))));
  ASSERT_TRUE(QDir().mkpath(host.Host(QStringLiteral("Apps/.cache"))));
  for (const char *name : {"b.exe", "A.EXE", "noext", ".secret"}) {
    QFile file(host.Host(QStringLiteral("Apps/") + QString::fromLatin1(name)));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  }

  tk::Form form;
  tk::DirListBox dir(form, 0, 0, 1200, 1200);
  tk::FileListBox files(form, 0, 0, 1200, 1200);
  dir.setFileSystem(host.drives, host.fs, QStringLiteral("C:\\Apps"));
  files.setFileSystem(host.drives, host.fs);
  // Lower-case spelling still finds the host folder "Apps".
  files.setPath(QStringLiteral("c:\\apps"));
  ASSERT_EQ(dir.ListCount(), 1);
  EXPECT_EQ(dir.List(0), QStringLiteral("C:\\Apps\\sub"));
  // ".secret" starts with a dot and is left out.
  EXPECT_EQ(Listed(files), QStringList({"A.EXE", "b.exe", "noext"})); // "*.*": names without a dot
}

// What the Program type lists from a host folder: the pattern's files, and the files this machine
// runs, which need both the executable bit and a program's type, by name or else by content.
TEST(HostFolderReader, ListsAsProgramsTheFilesTheMachineRuns) {
  HostDriveC host;
  ASSERT_TRUE(host.tablesWritten);
  ASSERT_TRUE(QDir().mkpath(host.Host(QStringLiteral("Bin"))));
  constexpr auto Runs = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
  constexpr auto Plain = QFile::ReadOwner | QFile::WriteOwner;
  struct Kind {
    const char *name;
    QByteArray content;
    QFile::Permissions mode;
  };
  const Kind kinds[] = {
      {"hello", "#!/bin/sh\necho hello\n", Runs},            // a script without extension
      {"viewer", QByteArray::fromHex("7f454c460201"), Runs}, // a native program (ELF)
      {"notes", "only text\n", Runs},                        // marked executable, runs nothing
      {"setup.sh", "#!/bin/sh\n", Plain},                    // a script not marked executable
      {"readme", "text\n", Plain},
      {"Tool.exe", "MZ", Plain},                                // the extension names it
      {"notes.txt", "#!/bin/sh\n", Runs},                       // a document by its name
      {"photo.jpg", QByteArray::fromHex("7f454c460201"), Runs}, // a document by its name
  };
  for (const Kind &kind : kinds) {
    QFile file(host.Host(QStringLiteral("Bin/") + QString::fromLatin1(kind.name)));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(kind.content);
    file.close();
    // Permissions are set after close, once the content has been written.
    ASSERT_TRUE(file.setPermissions(kind.mode));
  }

  tk::Form form;
  tk::FileListBox files(form, 0, 0, 1200, 1200);
  files.setFileSystem(host.drives, host.fs);
  files.setPath(QStringLiteral("C:\\Bin"));
  // The true argument adds programs to the "*.exe" matches: hello and viewer are executable with
  // program content; notes is executable but has no program content; setup.sh is not executable;
  // notes.txt and photo.jpg are excluded by their document extensions.
  files.setPattern(QStringLiteral("*.exe"), true);
  EXPECT_EQ(Listed(files), QStringList({"hello", "Tool.exe", "viewer"}));
  // Without the flag, only the pattern applies, which leaves Tool.exe.
  files.setPattern(QStringLiteral("*.exe"));
  EXPECT_EQ(Listed(files), QStringList({"Tool.exe"}));
}

} // namespace
