// What tests of the program rely on in the fakes beyond the shared contracts: call logs,
// ordered failures, the default set-up and the end of the program.

#include "tests/support/fake/fake_platform.h"

#include <gtest/gtest.h>

namespace {

using platform::fake::Call;
using platform::fake::FakePlatform;

// Of the three fs calls the count expects, one each comes from FileExists, FolderExists and
// GetDrive. The fake's own set-up, SpecialFolders on the shell and HasFolder leave nothing in
// fs.calls.
TEST(FakePlatform, StartsWithAProgramFolderAndSpecialFoldersAndEmptyLogs) {
  FakePlatform fake;
  platform::Platform services = fake.services();
  EXPECT_TRUE(
      services.fs.FileExists(services.system.AppFolder() + QStringLiteral("\\Pexolar.exe")));
  EXPECT_TRUE(services.fs.FolderExists(services.system.WindowsFolder()));
  EXPECT_EQ(services.fs.GetDrive(QStringLiteral("C:")).DriveType, platform::Fixed);
  // Each of these special folders must be set up as a real fake folder, given with no trailing
  // backslash so that callers can append "\\name".
  for (const char *name : {"Desktop", "MyDocuments", "Fonts", "Programs", "StartMenu", "Startup"}) {
    SCOPED_TRACE(name);
    const QString folder = services.shell.SpecialFolders(QString::fromUtf8(name));
    EXPECT_FALSE(folder.isEmpty());
    EXPECT_FALSE(folder.endsWith(QLatin1Char('\\')));
    EXPECT_TRUE(fake.fs.HasFolder(folder));
  }
  // A folder name the fake does not know yields a null string rather than a failure.
  EXPECT_EQ(services.shell.SpecialFolders(QStringLiteral("Recent")), QString());
  EXPECT_EQ(fake.fs.calls.size(), 3u); // only this test's own calls
  EXPECT_TRUE(fake.launcher.calls.empty());
}

TEST(FakeFileSystem, LogsCallsInOrderAndFailsWhereTold) {
  FakePlatform fake;
  // The failure is set on the mixed-case path but triggered below by the lower-case one, so
  // matching a failure ignores case.
  fake.fs.FailOn(QStringLiteral("WriteFile"), QStringLiteral("C:\\Data\\List.txt"));
  fake.fs.PutFolder(QStringLiteral("C:\\Data"));
  // The refused write is still logged, with the path as the caller wrote it. No file is left
  // behind.
  EXPECT_THROW(fake.fs.WriteFile(QStringLiteral("c:\\data\\list.txt"), "x"), platform::Failure);
  EXPECT_FALSE(fake.fs.HasFile(QStringLiteral("C:\\Data\\List.txt")));
  fake.fs.WriteFile(QStringLiteral("C:\\Data\\Other.txt"), "y\r\n");
  EXPECT_FALSE(fake.fs.FileExists(QStringLiteral("C:\\Data\\List.txt")));
  // Text looks files up without regard to case and gives the bytes back unchanged, CRLF included.
  // For a file that is absent it gives a null string.
  EXPECT_EQ(fake.fs.Text(QStringLiteral("c:\\DATA\\other.txt")), QStringLiteral("y\r\n"));
  EXPECT_TRUE(fake.fs.Text(QStringLiteral("C:\\Data\\List.txt")).isNull());

  // Only the public FileSystem calls appear, in call order. PutFolder, HasFile and Text are
  // helpers and are not logged.
  const std::vector<Call> expected{
      {QStringLiteral("WriteFile"), QStringLiteral("c:\\data\\list.txt")},
      {QStringLiteral("WriteFile"), QStringLiteral("C:\\Data\\Other.txt")},
      {QStringLiteral("FileExists"), QStringLiteral("C:\\Data\\List.txt")}};
  EXPECT_EQ(fake.fs.calls, expected);
  EXPECT_EQ(fake.fs.PathsOf(QStringLiteral("WriteFile")).size(), 2u);

  // FailOn with no path fails that operation for every path until ClearFailures.
  fake.fs.FailOn(QStringLiteral("FolderExists"));
  EXPECT_THROW(fake.fs.FolderExists(QStringLiteral("C:\\Data")), platform::Failure);
  fake.fs.ClearFailures();
  EXPECT_TRUE(fake.fs.FolderExists(QStringLiteral("C:\\Data")));
}

// The removal accepts a trailing backslash and takes every folder and file beneath it.
// C:\Database.txt survives, so only whole path levels are matched, not bare string prefixes.
TEST(FakeFileSystem, RemovedFolderTakesItsContentWith) {
  FakePlatform fake;
  fake.fs.PutText(QStringLiteral("C:\\Data\\Sub\\a.txt"), QStringLiteral("a"));
  fake.fs.PutText(QStringLiteral("C:\\Database.txt"), QStringLiteral("kept"));
  fake.fs.Remove(QStringLiteral("C:\\Data\\"));
  EXPECT_FALSE(fake.fs.HasFolder(QStringLiteral("C:\\Data\\Sub")));
  EXPECT_FALSE(fake.fs.HasFile(QStringLiteral("C:\\Data\\Sub\\a.txt")));
  EXPECT_TRUE(fake.fs.HasFile(QStringLiteral("C:\\Database.txt")));
}

// The shortcut lands in the fake file system as a file, so the first DeleteFile succeeds. The
// second throws because the file is already gone.
TEST(FakeShell, SavedShortcutIsAFileTheFileSystemCanDelete) {
  FakePlatform fake;
  platform::Shortcut shortcut;
  shortcut.FullName =
      fake.shell.SpecialFolders(QStringLiteral("Desktop")) + QStringLiteral("\\Pexolar.lnk");
  shortcut.TargetPath = QStringLiteral("C:\\Pexolar\\Pexolar.exe");
  fake.shell.SaveShortcut(shortcut);
  ASSERT_EQ(fake.shell.shortcuts.size(), 1u);
  EXPECT_EQ(fake.shell.shortcuts[0].TargetPath, shortcut.TargetPath);
  fake.fs.DeleteFile(shortcut.FullName);
  EXPECT_THROW(fake.fs.DeleteFile(shortcut.FullName), platform::Failure);

  shortcut.FullName = QStringLiteral("C:\\No Such Folder\\Pexolar.lnk");
  // Saving into a folder that does not exist fails instead of creating the folder.
  EXPECT_THROW(fake.shell.SaveShortcut(shortcut), platform::Failure);
  fake.shell.FailOn(QStringLiteral("RegWrite"));
  EXPECT_THROW(fake.shell.RegWrite(platform::fake::FakeShell::RunKey + QStringLiteral("\\X"),
                                   QStringLiteral("v")),
               platform::Failure);
  // A failed RegWrite leaves nothing in the registry map.
  EXPECT_TRUE(fake.shell.registry.empty());
}

TEST(FakeLauncher, RecordsWhatWasOpenedAndStartedInOrder) {
  FakePlatform fake;
  // With shellOpenResult untouched, ShellOpen returns 42. After it is set, each later call returns
  // the new value.
  EXPECT_EQ(fake.launcher.ShellOpen(QStringLiteral("http://example.com")), 42);
  fake.launcher.shellOpenResult = 2;
  EXPECT_EQ(fake.launcher.ShellOpen(QStringLiteral("C:\\missing.txt")), 2);
  fake.launcher.startCommandLineResult = false;
  EXPECT_FALSE(fake.launcher.StartCommandLine(QStringLiteral("C:\\Windows\\explorer.exe C:\\")));
  fake.launcher.StartScreenSaver();
  // Calls that take no argument are logged with a null QString.
  const std::vector<Call> expected{
      {QStringLiteral("ShellOpen"), QStringLiteral("http://example.com")},
      {QStringLiteral("ShellOpen"), QStringLiteral("C:\\missing.txt")},
      {QStringLiteral("StartCommandLine"), QStringLiteral("C:\\Windows\\explorer.exe C:\\")},
      {QStringLiteral("StartScreenSaver"), QString()}};
  EXPECT_EQ(fake.launcher.calls, expected);
}

TEST(FakeSystem, EndNowThrowsEndedAndTheGateCallsBack) {
  FakePlatform fake;
  // EndNow must not return. It throws Ended with the status given, so a test can go on after the
  // program's end.
  try {
    fake.system.EndNow(3);
    FAIL() << "EndNow returned";
  } catch (const platform::Ended &ended) {
    EXPECT_EQ(ended.status, 3);
  }
  int requests = 0;
  // A knock while no one is listening is dropped, not queued. That is why requests ends at 1, not
  // 2.
  fake.system.KnockFromAnotherInstance(); // nobody listens yet
  fake.system.ListenForInstances(QStringLiteral("Pexolar Tolvane"), [&] { ++requests; });
  fake.system.KnockFromAnotherInstance();
  EXPECT_EQ(requests, 1);
  EXPECT_EQ(fake.system.listeningTitle, QStringLiteral("Pexolar Tolvane"));
  fake.system.previousInstance = platform::System::PreviousInstance::Activated;
  EXPECT_EQ(fake.system.ActivatePreviousInstance(QStringLiteral("Pexolar Tolvane")),
            platform::System::PreviousInstance::Activated);
  EXPECT_EQ(fake.system.activationTitles, std::vector<QString>{QStringLiteral("Pexolar Tolvane")});
}

// C is known without SetDrive, since "/c" translates. Letters are taken in either case and come
// back upper-case.
TEST(FakeDrives, TranslateThroughSlashLetterFolders) {
  platform::fake::FakeDrives drives;
  drives.SetDrive(QLatin1Char('e'), platform::Removable);
  EXPECT_EQ(drives.ToHost(QStringLiteral("e:\\Apps\\x.exe")), QStringLiteral("/e/Apps/x.exe"));
  EXPECT_EQ(drives.ToWindows(QStringLiteral("/e/Apps/x.exe")), QStringLiteral("E:\\Apps\\x.exe"));
  EXPECT_EQ(drives.ToWindows(QStringLiteral("/c")), QStringLiteral("C:\\"));
  // A ".." above the drive root and a drive letter never set both give no host path.
  EXPECT_FALSE(drives.ToHost(QStringLiteral("C:\\..\\x")));
  EXPECT_FALSE(drives.ToHost(QStringLiteral("Q:\\x")));
  EXPECT_FALSE(drives.ToWindows(QStringLiteral("/q/x")));
}

} // namespace
