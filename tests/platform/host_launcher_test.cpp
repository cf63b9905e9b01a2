// The host's launcher, with stand-ins for xdg-open and the other programs placed alone on PATH;
// each stand-in writes the arguments it got, one a line, into its own log.

#include "platform/host/host_drives.h"
#include "platform/host/host_launcher.h"
#include "scoped_env.h"
#include "temp_drives.h"

#include <QElapsedTimer>
#include <QThread>

#include <gtest/gtest.h>

namespace {

using platform::host::HostLauncher;

class HostLauncherTest : public testing::Test {
protected:
  void SetUp() override {
    kept = QDir::currentPath();
    temp.MakeFolder(QStringLiteral("bin"));
    temp.MakeFolder(QStringLiteral("cwd"));
    temp.MakeFolder(QStringLiteral("c/Docs"));
    temp.MakeFolder(QStringLiteral("c/Windows"));
    temp.Write(QStringLiteral("c/Docs/a b.txt"), "text");
    temp.DrivesFile(QStringLiteral("c: fixed %1/c\nz: fixed /\n"));
    Stub(QStringLiteral("bin/xdg-open"));
    Stub(QStringLiteral("bin/xdg-screensaver"));
    Stub(QStringLiteral("c/Apps/tool.exe"));
    ASSERT_TRUE(QDir::setCurrent(temp.Host(QStringLiteral("cwd"))));
  }
  void TearDown() override { QDir::setCurrent(kept); }

  // A program that logs its arguments to <path>.log once it has them all.
  void Stub(const QString &relative) {
    const QString log = temp.Host(relative) + QStringLiteral(".log");
    temp.Write(relative, "#!/bin/sh\n"
                         "log='" +
                             log.toUtf8() +
                             "'\n"
                             ": > \"$log.part\"\n"
                             "for a in \"$@\"; do printf '%s\\n' \"$a\" >> \"$log.part\"; done\n"
                             "/bin/mv \"$log.part\" \"$log\"\n");
    ASSERT_TRUE(QFile::setPermissions(temp.Host(relative),
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
  }

  // The arguments the stub got; nullopt when it did not run within a few seconds.
  std::optional<QStringList> ArgsOf(const QString &relative) {
    QFile log(temp.Host(relative) + QStringLiteral(".log"));
    QElapsedTimer waited;
    waited.start();
    while (!log.exists() && waited.elapsed() < 5000) {
      QThread::msleep(10);
    }
    if (!log.open(QIODevice::ReadOnly)) {
      return std::nullopt;
    }
    QStringList args = QString::fromUtf8(log.readAll()).split(QLatin1Char('\n'));
    args.removeLast(); // after the last newline
    log.remove();
    return args;
  }

  std::optional<QStringList> Opened() { return ArgsOf(QStringLiteral("bin/xdg-open")); }

  TempDrives temp;
  QString kept;
  ScopedEnv path{"PATH", temp.Host(QStringLiteral("bin")).toUtf8()};
  platform::host::HostDrives drives{temp.sources};
  HostLauncher launcher{drives, QStringLiteral("C:\\Windows")};
};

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
    EXPECT_EQ(Opened(), QStringList{QString::fromUtf8(argument)});
  }
}

TEST_F(HostLauncherTest, PathsOpenThroughTheOpenerAndProgramsStartThemselves) {
  const QString docs = temp.Host(QStringLiteral("c/Docs"));
  EXPECT_GT(launcher.ShellOpen(QStringLiteral("c:\\docs\\A B.TXT")), 32);
  EXPECT_EQ(Opened(), QStringList{docs + QStringLiteral("/a b.txt")});
  EXPECT_GT(launcher.ShellOpen(QStringLiteral("C:\\Docs\\")), 32);
  EXPECT_EQ(Opened(), QStringList{docs});
  EXPECT_GT(launcher.ShellOpen(docs + QStringLiteral("/a b.txt")), 32); // a host path as it is
  EXPECT_EQ(Opened(), QStringList{docs + QStringLiteral("/a b.txt")});

  EXPECT_GT(launcher.ShellOpen(QStringLiteral("C:\\Apps\\tool.exe")), 32);
  EXPECT_EQ(ArgsOf(QStringLiteral("c/Apps/tool.exe")), QStringList{});

  // A removable volume may mark every file executable: a document still goes to the opener.
  ASSERT_TRUE(QFile::setPermissions(docs + QStringLiteral("/a b.txt"),
                                    QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
  EXPECT_GT(launcher.ShellOpen(QStringLiteral("C:\\Docs\\a b.txt")), 32);
  EXPECT_EQ(Opened(), QStringList{docs + QStringLiteral("/a b.txt")});
}

TEST_F(HostLauncherTest, MissingTargetsGiveFileNotFound) {
  for (const char *target : {"C:\\Docs\\missing.txt", "C:\\..\\etc\\passwd", "Q:\\x.txt",
                             "\\\\server\\share\\x.txt", "-x", "a;b $(c)", ""}) {
    SCOPED_TRACE(target);
    EXPECT_EQ(launcher.ShellOpen(QString::fromUtf8(target)), HostLauncher::FileNotFound);
  }
}

TEST_F(HostLauncherTest, OddNamesReachTheOpenerAsAbsolutePathsNeverAsOptionsOrShellText) {
  for (const char *name : {"-x", "a;b $(c)", "--help"}) {
    SCOPED_TRACE(name);
    temp.Write(QStringLiteral("cwd/") + QString::fromUtf8(name), "x");
    EXPECT_GT(launcher.ShellOpen(QString::fromUtf8(name)), 32);
    EXPECT_EQ(Opened(), QStringList{temp.Host(QStringLiteral("cwd/") + QString::fromUtf8(name))});
  }
}

TEST_F(HostLauncherTest, WithoutAnOpenerNothingOpens) {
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
  EXPECT_FALSE(launcher.StartCommandLine(QStringLiteral("C:\\Windows\\explorer.exe C:\\Missing")));
  EXPECT_FALSE(launcher.StartCommandLine(QStringLiteral("C:\\Windows\\explorer.exe C:\\..\\x")));
}

TEST_F(HostLauncherTest, ControlPanelLinesStartTheDesktopsSettingsWhenThereIsOne) {
  const QString line = QStringLiteral("rundll32.exe shell32.dll,Control_RunDLL timedate.cpl");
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
  EXPECT_EQ(Opened(), QStringList{QStringLiteral("x")});
  for (const char *line : {"-x", "a;b $(c)", "C:\\Apps\\missing.exe", "", "   "}) {
    SCOPED_TRACE(line);
    EXPECT_FALSE(launcher.StartCommandLine(QString::fromUtf8(line)));
  }
}

TEST_F(HostLauncherTest, ScreenSaverIsActivated) {
  launcher.StartScreenSaver();
  EXPECT_EQ(ArgsOf(QStringLiteral("bin/xdg-screensaver")), QStringList{QStringLiteral("activate")});
}

} // namespace
