// The host's system services: environment, screen, processes and the windows at a point.

#include "child_process.h"
#include "platform/host/host_drives.h"
#include "platform/host/host_system.h"
#include "scoped_env.h"
#include "temp_drives.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QProcess>
#include <QRasterWindow>
#include <QScreen>
#include <QStandardPaths>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdio>
#include <pwd.h>
#include <unistd.h>

namespace {

class HostSystemTest : public testing::Test {
protected:
  void SetUp() override {
    const QString exeFolder = QCoreApplication::applicationDirPath();
    temp.DrivesFile(QStringLiteral("c: fixed %1/c\nt: fixed ") + QFileInfo(exeFolder).path() +
                    QStringLiteral("\nz: fixed /\n"));
  }
  TempDrives temp;
  platform::host::HostDrives drives{temp.sources};
  platform::host::HostSystem system{drives};
};

TEST_F(HostSystemTest, UserNameComesFromUsernameThenUserThenThePasswordDatabase) {
  {
    const ScopedEnv windows("USERNAME", "winuser");
    const ScopedEnv user("USER", "unixuser");
    EXPECT_EQ(system.UserName(), QStringLiteral("winuser"));
  }
  const ScopedEnv noWindowsName("USERNAME", "");
  {
    const ScopedEnv user("USER", "unixuser");
    EXPECT_EQ(system.UserName(), QStringLiteral("unixuser"));
  }
  const ScopedEnv noUser("USER", "");
  EXPECT_EQ(system.UserName(), QString::fromLocal8Bit(::getpwuid(::getuid())->pw_name));
}

TEST_F(HostSystemTest, ComputerNameComesFromComputernameElseTheHostName) {
  {
    const ScopedEnv windows("COMPUTERNAME", "DESK-7");
    EXPECT_EQ(system.ComputerName(), QStringLiteral("DESK-7"));
  }
  const ScopedEnv unset("COMPUTERNAME", "");
  EXPECT_EQ(system.ComputerName(), QSysInfo::machineHostName());
}

TEST_F(HostSystemTest, FoldersAreWindowsPaths) {
  EXPECT_EQ(system.WindowsFolder(), QStringLiteral("C:\\Windows"));
  // The drive of the folder above the executable's wins over Z:.
  EXPECT_EQ(system.AppFolder(),
            QStringLiteral("T:\\") + QFileInfo(QCoreApplication::applicationDirPath()).fileName());
}

// A drives file whose lines cannot be read names no drive: the program's folder then has no
// Windows path, and the table tells which file to mend.
TEST_F(HostSystemTest, AProgramFolderOnNoDriveHasNoPathAndTheTableNamesItsFile) {
  temp.DrivesFile(QStringLiteral("c fixed %1/c\nt: fixd /\nz: fixed\n"));
  EXPECT_EQ(system.AppFolder(), QString());
  EXPECT_EQ(drives.TableFile(), temp.Host(QStringLiteral("prefix/drives")));
}

TEST_F(HostSystemTest, ScreenIsMeasuredAtTwelveTwipsPerPixel) {
  const QScreen *screen = QGuiApplication::primaryScreen();
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(system.TwipsPerPixelX(), 12);
  EXPECT_EQ(system.TwipsPerPixelY(), 12);
  EXPECT_EQ(system.ScreenTwips(), screen->size() * 12);
  EXPECT_EQ(system.WorkAreaPixels(), screen->availableGeometry());
}

TEST_F(HostSystemTest, OwnWindowIsFoundAtItsPlaceWithoutX11AndOthersAreNot) {
  ASSERT_NE(QGuiApplication::platformName(), QStringLiteral("xcb"));
  QRasterWindow window;
  window.setGeometry(100, 100, 200, 150);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

  const platform::System::WindowHandle own = system.WindowFromPoint(150, 120);
  EXPECT_EQ(own, window.winId());
  EXPECT_EQ(system.WindowProcessId(own), static_cast<int>(::getpid()));
  EXPECT_EQ(system.WindowFromPoint(350, 120), 0u);
  EXPECT_EQ(system.WindowProcessId(0), 0);
  // Another program's window cannot be asked for its process.
  EXPECT_EQ(system.WindowProcessId(own + 1000), 0);
}

// The probe is given points as the program knows them, in logical pixels; on a scaled display
// (QT_SCALE_FACTOR 2, or a high-density screen) the X server counts more pixels than that.
class WindowAtPoint : public testing::TestWithParam<const char *> {};

TEST_P(WindowAtPoint, IsTracedToItsProgramOnAnX11Display) {
  const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
  if (xvfb.isEmpty()) {
    GTEST_SKIP() << "Xvfb is not installed";
  }
  QProcess server;
  server.start(xvfb, {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                      QStringLiteral("0"), QStringLiteral("640x480x24"),
                      QStringLiteral("-nolisten"), QStringLiteral("tcp")});
  ASSERT_TRUE(server.waitForReadyRead(10000));
  const QByteArray display = ":" + server.readAllStandardOutput().trimmed();
  ChildResult child;
  {
    const ScopedEnv onDisplay("DISPLAY", display);
    const ScopedEnv x11("QT_QPA_PLATFORM", "xcb");
    const ScopedEnv scale("QT_SCALE_FACTOR", GetParam());
    child = RunInChildProcess("TracesWindowsToTheirPrograms");
  }
  server.terminate();
  server.waitForFinished(5000);
  EXPECT_TRUE(child.passed) << child.output;
}

INSTANTIATE_TEST_SUITE_P(Scales, WindowAtPoint, testing::Values("1", "2"),
                         [](const testing::TestParamInfo<const char *> &param) {
                           return std::string("Scale") + param.param;
                         });

// The tests below run only in the child processes of the tests above.

// Shows a window at the place the environment gives, says so, and stays until it is ended.
TEST(DISABLED_ChildProcess, ShowsAWindowUntilEnded) {
  QRasterWindow window;
  window.setGeometry(qEnvironmentVariableIntValue("PEXOLAR_TEST_WINDOW_LEFT"), 0, 200, 200);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  std::puts("shown");
  std::fflush(stdout);
  QTest::qWait(60000);
}

TEST(DISABLED_ChildProcess, TracesWindowsToTheirPrograms) {
  platform::host::HostDrives drives(platform::host::DriveSources::FromEnvironment());
  platform::host::HostSystem system(drives);
  // Logical pixels: this program's window, the other's 20 to its right, the bare root below.
  QRasterWindow window;
  window.setGeometry(0, 0, 100, 100);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  const QPoint inOwn(50, 50), inOthers(150, 50), onRoot(50, 150);

  QProcess other;
  QProcessEnvironment environment = ChildEnvironment();
  environment.insert(QStringLiteral("PEXOLAR_TEST_WINDOW_LEFT"), QStringLiteral("120"));
  other.setProcessEnvironment(environment);
  other.start(QCoreApplication::applicationFilePath(),
              {QStringLiteral("--gtest_also_run_disabled_tests"),
               QStringLiteral("--gtest_filter=DISABLED_ChildProcess.ShowsAWindowUntilEnded")});
  QByteArray said;
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return said.append(other.readAllStandardOutput()).contains("shown"); }, 20000));
  // The X server has the window once the other program's requests were handled.
  const auto at = [&](QPoint point) { return system.WindowFromPoint(point.x(), point.y()); };
  ASSERT_TRUE(
      QTest::qWaitFor([&] { return at(inOthers) != 0 && at(inOthers) != window.winId(); }, 5000));

  const platform::System::WindowHandle own = at(inOwn);
  EXPECT_EQ(own, window.winId());
  EXPECT_EQ(system.WindowProcessId(own), static_cast<int>(::getpid()));
  const platform::System::WindowHandle others = at(inOthers);
  EXPECT_NE(others, own);
  EXPECT_EQ(system.WindowProcessId(others), static_cast<int>(other.processId()));
  EXPECT_EQ(system.ExecutablePath(static_cast<int>(other.processId())),
            drives.ToWindows(QCoreApplication::applicationFilePath()));
  // The bare root window tells no program.
  EXPECT_EQ(at(onRoot), 0u);

  other.kill();
  ASSERT_TRUE(other.waitForFinished());
  EXPECT_TRUE(QTest::qWaitFor([&] { return at(inOthers) == 0; }, 5000));
  EXPECT_EQ(system.WindowProcessId(others), 0);
}

} // namespace
