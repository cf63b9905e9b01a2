// The host's system services: environment, screen, processes and the previous-instance gate.

#include "platform/host/host_drives.h"
#include "platform/host/host_system.h"
#include "platform/host/instance_gate.h"
#include "platform/host/local_socket.h"
#include "scoped_env.h"
#include "temp_drives.h"

#include <QCoreApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QRasterWindow>
#include <QScreen>
#include <QStandardPaths>
#include <QTest>

#include <gtest/gtest.h>

#include <pwd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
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

struct ChildResult {
  bool passed = false;
  std::string output;
};

// Runs one of the child-process tests below in a new process of this program. The child
// inherits the environment as it stands.
ChildResult RunInChildProcess(const char *test) {
  QProcess child;
  child.start(QCoreApplication::applicationFilePath(),
              {QStringLiteral("--gtest_also_run_disabled_tests"),
               QStringLiteral("--gtest_filter=DISABLED_ChildProcess.") + QLatin1String(test)});
  QElapsedTimer waited;
  waited.start();
  // The parent keeps serving its events, so it can answer the child.
  while (child.state() != QProcess::NotRunning && waited.elapsed() < 20000) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  }
  return {child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0,
          child.readAllStandardOutput().toStdString()};
}

class InstanceGateTest : public testing::Test {
protected:
  bool KnockFromAnotherProcess() { return RunInChildProcess("KnocksAtTheGate").passed; }

  TempDrives temp;
  const QString title = QStringLiteral("Pexolar Gate Test ") + QString::number(::getpid());
  ScopedEnv gateTitle{"PEXOLAR_TEST_GATE_TITLE", title.toUtf8()};
  // The child's test main gives it a runtime folder of its own; this one is for both.
  ScopedEnv runtime{"XDG_RUNTIME_DIR", temp.Host(QStringLiteral("run")).toUtf8()};
  ScopedEnv sharedRuntime{"PEXOLAR_TEST_GATE_RUNTIME", temp.Host(QStringLiteral("run")).toUtf8()};

  void SetUp() override { temp.MakeFolder(QStringLiteral("run")); }
};

TEST_F(InstanceGateTest, LaterInstanceFindsTheRunningOneWhichIsAskedToComeForward) {
  int requests = 0;
  {
    platform::host::HostDrives drives{temp.sources};
    platform::host::HostSystem running{drives};
    EXPECT_FALSE(running.ActivatePreviousInstance(title));
    running.ListenForInstances(title, [&] { ++requests; });
    EXPECT_TRUE(KnockFromAnotherProcess());
    EXPECT_EQ(requests, 1);
    EXPECT_TRUE(KnockFromAnotherProcess());
    EXPECT_EQ(requests, 2);
  }
  // The running instance has ended.
  EXPECT_FALSE(KnockFromAnotherProcess());
  EXPECT_EQ(requests, 2);
}

TEST_F(InstanceGateTest, GateLeftByAnInstanceThatDiedIsTakenOver) {
  // A socket file that nobody serves, as an instance that was killed leaves it.
  const QByteArray name = QFile::encodeName(platform::host::GateName(title));
  ASSERT_TRUE(name.startsWith('/'));
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  ASSERT_LT(static_cast<std::size_t>(name.size()), sizeof(address.sun_path));
  std::copy(name.begin(), name.end(), address.sun_path);
  ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof(address)), 0);
  ::close(fd);
  ASSERT_TRUE(QFileInfo::exists(QString::fromLocal8Bit(name)));

  EXPECT_FALSE(KnockFromAnotherProcess());
  int requests = 0;
  platform::host::HostDrives drives{temp.sources};
  platform::host::HostSystem running{drives};
  running.ListenForInstances(title, [&] { ++requests; });
  EXPECT_TRUE(KnockFromAnotherProcess());
  EXPECT_EQ(requests, 1);
}

// What a caller of the same process reads back while the gate serves events: every byte sent
// until the gate hangs up or a second passes.
QByteArray ExchangeWithGate(const QString &title, const QByteArray &said) {
  const int fd = platform::host::ConnectLocal(QFile::encodeName(platform::host::GateName(title)));
  if (fd < 0 || !platform::host::SendAll(fd, said)) {
    return "(not served)";
  }
  QByteArray heard;
  QElapsedTimer waited;
  waited.start();
  while (waited.elapsed() < 1000) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    char bytes[64];
    const ssize_t got = ::recv(fd, bytes, sizeof bytes, MSG_DONTWAIT);
    if (got == 0) {
      heard += "(hung up)";
      break;
    }
    if (got > 0) {
      heard.append(bytes, got);
    }
  }
  ::close(fd);
  return heard;
}

TEST_F(InstanceGateTest, OnlyThisUserReachesItAndOnlyTheRequestIsAnswered) {
  int requests = 0;
  platform::host::HostDrives drives{temp.sources};
  platform::host::HostSystem running{drives};
  running.ListenForInstances(title, [&] { ++requests; });
  struct stat info {};
  ASSERT_EQ(::stat(QFile::encodeName(platform::host::GateName(title)).constData(), &info), 0);
  EXPECT_TRUE(S_ISSOCK(info.st_mode));
  EXPECT_EQ(info.st_mode & 0777, 0600u);

  EXPECT_EQ(ExchangeWithGate(title, "hello\nactivate\nactivate"), "activated\n");
  EXPECT_EQ(requests, 1);
  EXPECT_EQ(ExchangeWithGate(title, "activate\nactivate\n"), "activated\nactivated\n");
  EXPECT_EQ(requests, 3);
  EXPECT_EQ(ExchangeWithGate(title, QByteArray(300, 'a')), "(hung up)");
  EXPECT_EQ(requests, 3);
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

TEST(DISABLED_ChildProcess, KnocksAtTheGate) {
  const ScopedEnv runtime("XDG_RUNTIME_DIR", qgetenv("PEXOLAR_TEST_GATE_RUNTIME"));
  EXPECT_TRUE(platform::host::InstanceGate::Knock(qEnvironmentVariable("PEXOLAR_TEST_GATE_TITLE")));
}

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
