// The host's launcher, with stand-ins for xdg-open and the other programs placed alone on PATH;
// each stand-in writes the arguments it got, one a line, into its own log, and the folder it
// works in beside it.

#include "platform/host/host_drives.h"
#include "platform/host/host_launcher.h"
#include "scoped_env.h"
#include "temp_drives.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <algorithm>
#include <gtest/gtest.h>

namespace {

using platform::host::HostLauncher;

// Members are built in the order declared, so temp must come first: the PATH and HOME overrides,
// the drives and the launcher all read its folders. With PATH holding only temp's bin, xdg-open
// and the other programs found by name are the scripts Stub writes there.
class HostLauncherTest : public testing::Test {
protected:
  void SetUp() override {
    // The current folder is saved before SetUp moves into temp's cwd folder, so bare relative
    // names such as "-x" resolve inside the temporary tree.
    kept = QDir::currentPath();
    temp.MakeFolder(QStringLiteral("bin"));
    temp.MakeFolder(QStringLiteral("cwd"));
    temp.MakeFolder(QStringLiteral("home"));
    temp.MakeFolder(QStringLiteral("c/Docs"));
    temp.MakeFolder(QStringLiteral("c/Windows"));
    temp.Write(QStringLiteral("c/Docs/a b.txt"), "text");
    // The table names two drives: c: over temp's c folder, and z: over the whole host, so host
    // paths outside c still have a drive path.
    temp.DrivesFile(QStringLiteral("c: fixed %1/c\nz: fixed /\n"));
    Stub(QStringLiteral("bin/xdg-open"));
    Stub(QStringLiteral("bin/xdg-screensaver"));
    // tool.exe is a shell script under C:\Apps; its exec bit is what lets it run as a program.
    Stub(QStringLiteral("c/Apps/tool.exe"));
    ASSERT_TRUE(QDir::setCurrent(temp.Host(QStringLiteral("cwd"))));
  }
  // Members are destroyed after TearDown, so the process leaves the temporary folder before it is
  // deleted; later tests would otherwise start in a folder that no longer exists.
  void TearDown() override { QDir::setCurrent(kept); }

  // A program that logs its arguments to <path>.log once it has them all.
  void Stub(const QString &relative) {
    const QString log = temp.Host(relative) + QStringLiteral(".log");
    // The script empties <log>.part, records its working folder in <log>.cwd, appends one argument
    // per line, then moves .part onto the log. The move makes the log appear only once it is
    // complete, so ArgsOf's existence poll never reads a half-written file, and .cwd is already
    // written when the log shows up.
    temp.Write(relative, "#!/bin/sh\n"
                         "log='" +
                             log.toUtf8() +
                             "'\n"
                             ": > \"$log.part\"\n"
                             "pwd > \"$log.cwd\"\n"
                             "for a in \"$@\"; do printf '%s\\n' \"$a\" >> \"$log.part\"; done\n"
                             "/bin/mv \"$log.part\" \"$log\"\n");
    // Mode 0700: the script must be executable for /bin/sh to run it through its first line.
    ASSERT_TRUE(QFile::setPermissions(temp.Host(relative),
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
  }

  // The arguments the stub got; nullopt when it did not run within a few seconds.
  std::optional<QStringList> ArgsOf(const QString &relative) {
    QFile log(temp.Host(relative) + QStringLiteral(".log"));
    QElapsedTimer waited;
    waited.start();
    // Polls every 10 ms for up to 5000 ms; if the log never appears, open below fails and the
    // result is nullopt.
    while (!log.exists() && waited.elapsed() < 5000) {
      QThread::msleep(10);
    }
    if (!log.open(QIODevice::ReadOnly)) {
      return std::nullopt;
    }
    // Each argument ends in a newline, so splitting leaves one empty item at the end: "a\nb\n"
    // gives ["a","b",""], and removeLast leaves ["a","b"]. A run with no arguments leaves an empty
    // file, [""], and so an empty list rather than nullopt.
    QStringList args = QString::fromUtf8(log.readAll()).split(QLatin1Char('\n'));
    args.removeLast(); // after the last newline
    // Deleting the log makes the next call wait for a fresh run instead of reading the previous
    // arguments again.
    log.remove();
    return args;
  }

  std::optional<QStringList> Opened() { return ArgsOf(QStringLiteral("bin/xdg-open")); }

  // The folder the stub last worked in.
  QString FolderOf(const QString &relative) {
    // Unlike ArgsOf this neither waits nor deletes, so call it after ArgsOf; it returns an empty
    // string when the file is missing, and trimmed drops pwd's newline.
    QFile log(temp.Host(relative) + QStringLiteral(".log.cwd"));
    return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()).trimmed() : QString();
  }

  // An opener that ends at once with the status the script gives.
  void OpenerEnding(const QByteArray &script) {
    // The replacement writes no log, so Opened would wait five seconds and give nullopt; only its
    // exit status matters.
    temp.Write(QStringLiteral("bin/xdg-open"), QByteArray("#!/bin/sh\n") + script + "\n");
    ASSERT_TRUE(QFile::setPermissions(temp.Host(QStringLiteral("bin/xdg-open")),
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
  }

  TempDrives temp;
  QString kept;
  ScopedEnv path{"PATH", temp.Host(QStringLiteral("bin")).toUtf8()};
  ScopedEnv home{"HOME", temp.Host(QStringLiteral("home")).toUtf8()};
  platform::host::HostDrives drives{temp.sources};
  // The drive path C:\Windows exists as c/Windows; the explorer.exe and rundll32.exe lines below
  // name programs in it.
  HostLauncher launcher{drives, QStringLiteral("C:\\Windows")};
};

// A result above 32 means the launch was accepted; the cases check that spaces and $(...) reach
// the opener untouched as a single argument, while spaces in a mailto address and query are sent
// as %20.
TEST_F(HostLauncherTest, UrlsGoToTheOpenerAsOneArgument) {
  const std::pair<const char *, const char *> cases[] = {
      {"http://example.com/a b?q=x y", "http://example.com/a b?q=x y"},
      {"ftp://example.com/$(reboot);x", "ftp://example.com/$(reboot);x"},
      {"mailto:someone@example.com", "mailto:someone@example.com"},
      {"mailto:a b@example.com?subject=Pexolar - Found Bug&body=Pexolar:Bug:MessageBug",
       "mailto:a%20b@example.com?subject=Pexolar%20-%20Found%20Bug&body=Pexolar:Bug:MessageBug"},
  };
  for (const auto &[target, argument] : cases) {
    SCOPED_TRACE(target);
    EXPECT_GT(launcher.ShellOpen(QString::fromUtf8(target)), 32);
    // Opened deletes the log, so each case reads only its own run.
    EXPECT_EQ(Opened(), QStringList{QString::fromUtf8(argument)});
  }
}

TEST_F(HostLauncherTest, PathsOpenThroughTheOpenerAndProgramsStartThemselves) {
  const QString docs = temp.Host(QStringLiteral("c/Docs"));
  // Drive letter, folders and file name all differ in case from the host's c/Docs/a b.txt, yet the
  // opener gets the host path as it is spelled on disk.
  EXPECT_GT(launcher.ShellOpen(QStringLiteral("c:\\docs\\A B.TXT")), 32);
  EXPECT_EQ(Opened(), QStringList{docs + QStringLiteral("/a b.txt")});
  // A trailing backslash gives the folder's host path without a trailing slash.
  EXPECT_GT(launcher.ShellOpen(QStringLiteral("C:\\Docs\\")), 32);
  EXPECT_EQ(Opened(), QStringList{docs});
  EXPECT_GT(launcher.ShellOpen(docs + QStringLiteral("/a b.txt")), 32); // a host path as it is
  EXPECT_EQ(Opened(), QStringList{docs + QStringLiteral("/a b.txt")});

  EXPECT_GT(launcher.ShellOpen(QStringLiteral("C:\\Apps\\tool.exe")), 32);
  // The program runs itself with no arguments: an empty list, not nullopt, which would mean it
  // never ran.
  EXPECT_EQ(ArgsOf(QStringLiteral("c/Apps/tool.exe")), QStringList{});

  // A removable volume may mark every file executable: a document still goes to the opener.
  ASSERT_TRUE(QFile::setPermissions(docs + QStringLiteral("/a b.txt"),
                                    QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
  // With the exec bit now set, a .txt file is still handed to the opener, so the bit alone does
  // not make a file a program.
  EXPECT_GT(launcher.ShellOpen(QStringLiteral("C:\\Docs\\a b.txt")), 32);
  EXPECT_EQ(Opened(), QStringList{docs + QStringLiteral("/a b.txt")});
}

TEST_F(HostLauncherTest, MissingTargetsGiveFileNotFound) {
  for (const QString &target :
       {QStringLiteral("C:\\Docs\\missing.txt"), QStringLiteral("C:\\..\\etc\\passwd"),
        QStringLiteral("Q:\\x.txt"), QStringLiteral("\\\\server\\share\\x.txt"),
        QStringLiteral("-x"), QStringLiteral("a;b $(c)"), QString(),
        QStringLiteral("no-such-program"), temp.Host(QStringLiteral("c/Docs/missing.txt"))}) {
    SCOPED_TRACE(target.toStdString());
    // Each must give exactly FileNotFound: a missing file, a path climbing above the drive root,
    // an unknown drive, a UNC path, names absent from the current folder, empty text, a name not
    // on PATH and a missing host path.
    EXPECT_EQ(launcher.ShellOpen(target), HostLauncher::FileNotFound);
  }
}

TEST_F(HostLauncherTest, OddNamesReachTheOpenerAsAbsolutePathsNeverAsOptionsOrShellText) {
  for (const char *name : {"-x", "a;b $(c)", "--help"}) {
    SCOPED_TRACE(name);
    // The same names that gave FileNotFound above now exist in the current folder.
    temp.Write(QStringLiteral("cwd/") + QString::fromUtf8(name), "x");
    EXPECT_GT(launcher.ShellOpen(QString::fromUtf8(name)), 32);
    // The opener receives the absolute host path beginning with '/', so "-x" or "--help" cannot be
    // read as an option.
    EXPECT_EQ(Opened(), QStringList{temp.Host(QStringLiteral("cwd/") + QString::fromUtf8(name))});
  }
}

// A host path opens as the drive path that names it does.
TEST_F(HostLauncherTest, HostPathsOpenAsTheirDrivePaths) {
  const QString docs = temp.Host(QStringLiteral("c/Docs"));
  // The ".." is resolved, and the opener gets the plain path.
  EXPECT_GT(launcher.ShellOpen(docs + QStringLiteral("/../Docs/a b.txt")), 32);
  EXPECT_EQ(Opened(), QStringList{docs + QStringLiteral("/a b.txt")});
  // An explorer.exe line whose argument is a host folder opens that folder.
  EXPECT_TRUE(launcher.StartCommandLine(QStringLiteral("C:\\Windows\\explorer.exe ") + docs));
  EXPECT_EQ(Opened(), QStringList{docs});
}

// A name without a folder is a program on the search path, as a shell finds it; it runs by the
// same rule as a path, and works in the home folder.
TEST_F(HostLauncherTest, BareNamesAreProgramsOnTheSearchPath) {
  Stub(QStringLiteral("bin/mytool"));
  // This executable script sits on PATH but has a document's name.
  temp.Write(QStringLiteral("bin/notes.txt"), "#!/bin/sh\necho ran > ran\n");
  ASSERT_TRUE(QFile::setPermissions(temp.Host(QStringLiteral("bin/notes.txt")),
                                    QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));

  EXPECT_GT(launcher.ShellOpen(QStringLiteral("mytool")), 32);
  EXPECT_EQ(ArgsOf(QStringLiteral("bin/mytool")), QStringList{});
  // A program found on the search path works in HOME, set by the fixture to temp's home folder.
  EXPECT_EQ(FolderOf(QStringLiteral("bin/mytool")), temp.Host(QStringLiteral("home")));

  EXPECT_GT(launcher.ShellOpen(QStringLiteral("notes.txt")), 32); // a document, found all the same
  // Found through PATH all the same, but handed to the opener as a full host path rather than run.
  EXPECT_EQ(Opened(), QStringList{temp.Host(QStringLiteral("bin/notes.txt"))});
}

// Nothing started keeps Pexolar's folder busy: a program named by its path works in its own
// folder, the opener and what the search path found in the home folder.
TEST_F(HostLauncherTest, StartedProgramsWorkInTheirOwnOrTheHomeFolder) {
  EXPECT_GT(launcher.ShellOpen(QStringLiteral("C:\\Apps\\tool.exe")), 32);
  EXPECT_TRUE(ArgsOf(QStringLiteral("c/Apps/tool.exe")));
  // A program named by its path works in the folder holding it, c/Apps here.
  EXPECT_EQ(FolderOf(QStringLiteral("c/Apps/tool.exe")), temp.Host(QStringLiteral("c/Apps")));

  EXPECT_TRUE(launcher.StartCommandLine(QStringLiteral("C:\\Apps\\tool.exe x")));
  EXPECT_TRUE(ArgsOf(QStringLiteral("c/Apps/tool.exe")));
  EXPECT_EQ(FolderOf(QStringLiteral("c/Apps/tool.exe")), temp.Host(QStringLiteral("c/Apps")));

  EXPECT_GT(launcher.ShellOpen(QStringLiteral("C:\\Docs\\a b.txt")), 32);
  EXPECT_TRUE(Opened());
  // The opener works in HOME, not in the cwd folder SetUp moved into.
  EXPECT_EQ(FolderOf(QStringLiteral("bin/xdg-open")), temp.Host(QStringLiteral("home")));

  launcher.StartScreenSaver();
  EXPECT_TRUE(ArgsOf(QStringLiteral("bin/xdg-screensaver")));
  EXPECT_EQ(FolderOf(QStringLiteral("bin/xdg-screensaver")), temp.Host(QStringLiteral("home")));
}

TEST_F(HostLauncherTest, AProgramThatCannotBeStartedIsRefused) {
  // The first line names an interpreter that does not exist, so starting fails even with the exec
  // bit set.
  temp.Write(QStringLiteral("c/Apps/broken.sh"), "#!/no/such/interpreter\n");
  ASSERT_TRUE(QFile::setPermissions(temp.Host(QStringLiteral("c/Apps/broken.sh")),
                                    QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
  // The file exists, so the result is AccessDenied rather than FileNotFound.
  EXPECT_EQ(launcher.ShellOpen(QStringLiteral("C:\\Apps\\broken.sh")), HostLauncher::AccessDenied);
}

// The opener works on after the launch returned: how it ended is reported from the event loop,
// with the target as it was asked for, and only when it failed.
TEST_F(HostLauncherTest, TheOpenersFailureIsReportedWhenItEnds) {
  struct Ending {
    const char *script;
    // The code every report should carry for this ending.
    int reported; // 0: nothing reported
  };
  // Exit 2, 3 and 4 map to FileNotFound, NoAssociation and OpenFailed; death by signal is
  // OpenFailed as well, and exit 0 reports nothing.
  const Ending endings[] = {
      {"exit 0", 0},
      {"exit 2", HostLauncher::FileNotFound},
      {"exit 3", HostLauncher::NoAssociation},
      {"exit 4", HostLauncher::OpenFailed},
      {"kill -9 $$", HostLauncher::OpenFailed},
  };
  for (const Ending &ending : endings) {
    SCOPED_TRACE(ending.script);
    OpenerEnding(ending.script);
    std::vector<std::pair<QString, int>> reports;
    // Each pass registers a callback that fills this pass's own reports vector.
    launcher.ReportOpenerFailures(
        [&](const QString &target, int result) { reports.emplace_back(target, result); });
    // Both launches return success at once, since the opener's status only arrives once it has
    // ended.
    EXPECT_GT(launcher.ShellOpen(QStringLiteral("c:\\docs\\A B.TXT")), 32);
    EXPECT_GT(launcher.ShellOpen(QStringLiteral("mailto:ann@mail.example")), 32);
    QElapsedTimer waited;
    waited.start();
    // Events are processed in 10 ms slices until two reports arrive; when none are expected, the
    // full 500 ms passes so a late report would still be seen.
    while (waited.elapsed() < (ending.reported ? 5000 : 500) && reports.size() < 2) {
      QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    if (ending.reported == 0) {
      EXPECT_TRUE(reports.empty());
    } else {
      // The two openers run side by side and may end in either order.
      std::sort(reports.begin(), reports.end());
      // Sorting by target puts "c:\..." before "mailto:"; the target is reported as asked for, not
      // as the host path it became.
      EXPECT_EQ(reports, (std::vector<std::pair<QString, int>>{
                             {QStringLiteral("c:\\docs\\A B.TXT"), ending.reported},
                             {QStringLiteral("mailto:ann@mail.example"), ending.reported}}));
    }
  }
}

TEST_F(HostLauncherTest, WithoutAnOpenerNothingOpens) {
  // PATH now names only the cwd folder, which holds no xdg-open, so neither a URL nor a document
  // can be opened; the fixture's PATH returns when noPath leaves scope.
  const ScopedEnv noPath("PATH", temp.Host(QStringLiteral("cwd")).toUtf8());
  EXPECT_LE(launcher.ShellOpen(QStringLiteral("http://example.com")), 32);
  EXPECT_LE(launcher.ShellOpen(QStringLiteral("C:\\Docs\\a b.txt")), 32);
}

TEST_F(HostLauncherTest, ExplorerLinesOpenTheFolder) {
  const QString docs = temp.Host(QStringLiteral("c/Docs"));
  const std::pair<const char *, QString> cases[] = {
      {"C:\\Windows\\explorer.exe C:\\Docs", docs},
      {"c:\\WINDOWS\\Explorer.exe c:\\docs\\", docs},
      {"explorer.exe \"C:\\Docs\"", docs},
      {"C:\\Windows\\explorer.exe ", QDir::homePath()},
  };
  for (const auto &[line, folder] : cases) {
    SCOPED_TRACE(line);
    EXPECT_TRUE(launcher.StartCommandLine(QString::fromUtf8(line)));
    EXPECT_EQ(Opened(), QStringList{folder});
  }
  // A folder that does not exist, or one above the drive root, makes the line fail.
  EXPECT_FALSE(launcher.StartCommandLine(QStringLiteral("C:\\Windows\\explorer.exe C:\\Missing")));
  EXPECT_FALSE(launcher.StartCommandLine(QStringLiteral("C:\\Windows\\explorer.exe C:\\..\\x")));
}

TEST_F(HostLauncherTest, ControlPanelLinesStartTheDesktopsSettingsWhenThereIsOne) {
  const QString line = QStringLiteral("rundll32.exe shell32.dll,Control_RunDLL timedate.cpl");
  // No settings program is on PATH yet, so the line fails.
  EXPECT_FALSE(launcher.StartCommandLine(line));
  Stub(QStringLiteral("bin/systemsettings"));
  Stub(QStringLiteral("bin/xfce4-settings-manager"));
  const std::pair<const char *, const char *> cases[] = {
      {"KDE", "bin/systemsettings"},
      {"XFCE", "bin/xfce4-settings-manager"},
      {"Unity", "bin/systemsettings"}, // none of its own: the first one installed
  };
  for (const auto &[desktop, program] : cases) {
    SCOPED_TRACE(desktop);
    const ScopedEnv current("XDG_CURRENT_DESKTOP", desktop);
    EXPECT_TRUE(launcher.StartCommandLine(line));
    EXPECT_EQ(ArgsOf(QString::fromUtf8(program)), QStringList{});
  }
  // Any rundll32.exe line starts the settings program as well, whatever follows it.
  EXPECT_TRUE(launcher.StartCommandLine(QStringLiteral("C:\\Windows\\rundll32.exe x")));
  EXPECT_TRUE(ArgsOf(QStringLiteral("bin/systemsettings")));
}

TEST_F(HostLauncherTest, OtherLinesStartTheirProgramWithArgumentsAsGiven) {
  EXPECT_TRUE(launcher.StartCommandLine(
      QStringLiteral("C:\\Apps\\tool.exe --flag \"two words\" C:\\Docs\\a;b $(c)")));
  EXPECT_EQ(ArgsOf(QStringLiteral("c/Apps/tool.exe")),
            (QStringList{QStringLiteral("--flag"), QStringLiteral("two words"),
                         temp.Host(QStringLiteral("c/Docs/a;b")), QStringLiteral("$(c)")}));
  EXPECT_TRUE(launcher.StartCommandLine(QStringLiteral("xdg-open x")));
  // "x" is no drive path and passes unchanged.
  EXPECT_EQ(Opened(), QStringList{QStringLiteral("x")});
  for (const char *line : {"-x", "a;b $(c)", "C:\\Apps\\missing.exe", "", "   "}) {
    SCOPED_TRACE(line);
    // An option-like or shell-text program, a missing exe and empty or blank lines each return
    // false.
    EXPECT_FALSE(launcher.StartCommandLine(QString::fromUtf8(line)));
  }
}

TEST_F(HostLauncherTest, ScreenSaverIsActivated) {
  launcher.StartScreenSaver();
  // xdg-screensaver receives the single argument "activate".
  EXPECT_EQ(ArgsOf(QStringLiteral("bin/xdg-screensaver")), QStringList{QStringLiteral("activate")});
}

} // namespace
