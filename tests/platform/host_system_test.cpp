// The host's system services: environment, screen, processes and the window under the cursor.

#include "child_process.h"
#include "platform/host/host_drives.h"
#include "platform/host/host_system.h"
#include "scoped_env.h"
#include "temp_drives.h"

#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QProcess>
#include <QRasterWindow>
#include <QScreen>
#include <QStandardPaths>
#include <QTest>

#include <gtest/gtest.h>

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

TEST_F(HostSystemTest, ScreenIsMeasuredAtTwelveTwipsPerPixel) {
  const QScreen *screen = QGuiApplication::primaryScreen();
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(system.TwipsPerPixelX(), 12);
  EXPECT_EQ(system.TwipsPerPixelY(), 12);
  EXPECT_EQ(system.ScreenTwips(), screen->size() * 12);
  EXPECT_EQ(system.WorkAreaPixels(), screen->availableGeometry());
}

TEST_F(HostSystemTest, ProcessesIncludeThisOneByItsFileName) {
  const std::vector<platform::System::Process> processes = system.Processes();
  const auto self = std::find_if(processes.begin(), processes.end(), [](const auto &process) {
    return process.Pid == static_cast<int>(::getpid());
  });
  ASSERT_NE(self, processes.end());
  EXPECT_EQ(self->ExeFile, QFileInfo(QCoreApplication::applicationFilePath()).fileName());
}

TEST_F(HostSystemTest, ProgramUnderCursorIsUnknownWithoutAnX11Display) {
  ASSERT_NE(QGuiApplication::platformName(), QStringLiteral("xcb"));
  EXPECT_EQ(system.ProgramUnderCursor(), std::nullopt);
}

TEST(WindowUnderCursor, IsTracedToItsProgramOnAnX11Display) {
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
    child = RunInChildProcess("FindsItsOwnWindowUnderTheCursor");
  }
  server.terminate();
  server.waitForFinished(5000);
  EXPECT_TRUE(child.passed) << child.output;
}

// The tests below run only in the child processes of the tests above.

TEST(DISABLED_ChildProcess, FindsItsOwnWindowUnderTheCursor) {
  QRasterWindow window;
  window.setGeometry(0, 0, 200, 200);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  QCursor::setPos(100, 100);
  QTest::qWait(100);
  platform::host::HostDrives drives(platform::host::DriveSources::FromEnvironment());
  platform::host::HostSystem system(drives);
  const std::optional<QString> program = system.ProgramUnderCursor();
  ASSERT_TRUE(program);
  EXPECT_EQ(*program, drives.ToWindows(QCoreApplication::applicationFilePath()));
}

} // namespace
