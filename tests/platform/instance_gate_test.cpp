// The previous-instance gate: one copy runs, later copies bring it forward and end, and only the
// same user's processes count.

#include "platform/host/host_drives.h"
#include "platform/host/host_system.h"
#include "platform/host/instance_gate.h"
#include "platform/host/local_socket.h"
#include "platform/host/private_folder.h"

#include "child_process.h"
#include "scoped_env.h"
#include "temp_drives.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using platform::host::InstanceGate;
using PreviousInstance = platform::System::PreviousInstance;
using DataFolderLock = platform::System::DataFolderLock;

int ModeOf(const QString &hostPath) {
  struct stat info {};
  return ::lstat(QFile::encodeName(hostPath).constData(), &info) == 0 ? int(info.st_mode & 07777)
                                                                      : -1;
}

class InstanceGateTest : public testing::Test {
protected:
  void SetUp() override {
    temp.MakeFolder(QStringLiteral("run"));
    ASSERT_TRUE(QFile::setPermissions(temp.Host(QStringLiteral("run")),
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
  }
  QString SocketPath() const { return platform::host::GatePathsOf(title)->socket; }

  TempDrives temp;
  const QString title = QStringLiteral("Pexolar Gate Test ") + QString::number(::getpid());
  ScopedEnv gateTitle{"PEXOLAR_TEST_GATE_TITLE", title.toUtf8()};
  // The child's test main gives it a runtime folder of its own; this one is for both.
  ScopedEnv runtime{"XDG_RUNTIME_DIR", temp.Host(QStringLiteral("run")).toUtf8()};
  ScopedEnv sharedRuntime{"PEXOLAR_TEST_GATE_RUNTIME", temp.Host(QStringLiteral("run")).toUtf8()};
  ScopedEnv startSignal{"PEXOLAR_TEST_GATE_GO", temp.Host(QStringLiteral("go")).toUtf8()};
};

TEST_F(InstanceGateTest, LaterInstanceFindsTheRunningOneWhichIsAskedToComeForward) {
  int requests = 0;
  {
    platform::host::HostDrives drives{temp.sources};
    platform::host::HostSystem running{drives};
    EXPECT_EQ(running.ActivatePreviousInstance(title), PreviousInstance::None);
    running.ListenForInstances(title, [&] { ++requests; });
    EXPECT_TRUE(RunInChildProcess("FindsARunningCopy").passed);
    EXPECT_EQ(requests, 1);
    EXPECT_TRUE(RunInChildProcess("FindsARunningCopy").passed);
    EXPECT_EQ(requests, 2);
  }
  // The running instance has ended, and with it its lock.
  EXPECT_TRUE(RunInChildProcess("FindsNoRunningCopy").passed);
  EXPECT_EQ(requests, 2);
}

TEST_F(InstanceGateTest, GateLeftByAnInstanceThatDiedIsTakenOver) {
  // A socket file that nobody serves, as an instance that was killed leaves it.
  const QByteArray name = QFile::encodeName(SocketPath());
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  ASSERT_LT(static_cast<std::size_t>(name.size()), sizeof(address.sun_path));
  std::copy(name.begin(), name.end(), address.sun_path);
  ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof(address)), 0);
  ::close(fd);
  ASSERT_TRUE(QFileInfo::exists(QString::fromLocal8Bit(name)));

  EXPECT_TRUE(RunInChildProcess("FindsNoRunningCopy").passed);
  int requests = 0;
  platform::host::HostDrives drives{temp.sources};
  platform::host::HostSystem running{drives};
  EXPECT_EQ(running.ActivatePreviousInstance(title), PreviousInstance::None);
  running.ListenForInstances(title, [&] { ++requests; });
  EXPECT_TRUE(RunInChildProcess("FindsARunningCopy").passed);
  EXPECT_EQ(requests, 1);
}

TEST_F(InstanceGateTest, OfCopiesStartedAtTheSameMomentOneRunsAndTheOthersBringItForward) {
  constexpr int copies = 4;
  std::vector<std::unique_ptr<QProcess>> children;
  for (int i = 0; i < copies; ++i) {
    children.push_back(StartChildProcess("StartsAsOneOfSeveralCopies"));
  }
  for (const auto &child : children) {
    ASSERT_TRUE(child->waitForStarted(10000));
  }
  // Every copy waits for this file, so they all reach the gate together.
  temp.Write(QStringLiteral("go"), "");
  int ran = 0;
  int ended = 0;
  for (const auto &child : children) {
    const ChildResult result = FinishChildProcess(*child);
    EXPECT_TRUE(result.passed) << result.output;
    if (result.output.find("[ran, forward 3]") != std::string::npos) {
      ++ran;
    } else if (result.output.find("[ended]") != std::string::npos) {
      ++ended;
    }
  }
  EXPECT_EQ(ran, 1);
  EXPECT_EQ(ended, copies - 1);
}

// What a caller of the same process reads back while the gate serves events: every byte sent
// until the gate hangs up or a second passes.
QByteArray ExchangeWithGate(const QString &socketPath, const QByteArray &said) {
  const int fd = platform::host::ConnectLocal(QFile::encodeName(socketPath));
  if (fd < 0 || !platform::host::SendAll(fd, said)) {
    return "(not served)";
  }
  QByteArray heard;
  const QDeadlineTimer waited(1000);
  while (!waited.hasExpired()) {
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

TEST_F(InstanceGateTest, OnlyThisUserReachesItAndOnlyWholeRequestsAreAnswered) {
  int requests = 0;
  InstanceGate running;
  running.Listen(title, [&] { ++requests; });
  EXPECT_EQ(ModeOf(SocketPath()) & 0777, 0600);

  EXPECT_EQ(ExchangeWithGate(SocketPath(), "hello\nactivate\nactivate"), "activated\n");
  EXPECT_EQ(requests, 1);
  EXPECT_EQ(ExchangeWithGate(SocketPath(), "activate\nactivate\n"), "activated\nactivated\n");
  EXPECT_EQ(requests, 3);
  EXPECT_EQ(ExchangeWithGate(SocketPath(), QByteArray(300, 'a')), "(hung up)");
  EXPECT_EQ(requests, 3);
}

// A process of another user answering at the gate's socket, as only the superuser can set up:
// it binds the socket, then gives up its rights and answers every request as a running copy
// would, until it is killed.
class ForeignAnswer {
public:
  explicit ForeignAnswer(const QByteArray &socketPath) {
    int ready[2];
    if (::pipe(ready) != 0) {
      return;
    }
    pid_ = ::fork();
    if (pid_ == 0) {
      ::close(ready[0]);
      Serve(socketPath, ready[1]);
    }
    ::close(ready[1]);
    char byte = 0;
    started_ = ::read(ready[0], &byte, 1) == 1;
    ::close(ready[0]);
  }
  ~ForeignAnswer() {
    if (pid_ > 0) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
    }
  }
  bool Started() const { return started_; }

private:
  [[noreturn]] static void Serve(const QByteArray &socketPath, int ready) {
    const int server = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::copy(socketPath.begin(), socketPath.end(), address.sun_path);
    constexpr uid_t nobody = 65534;
    if (server < 0 || ::bind(server, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0 ||
        ::setgid(nobody) != 0 || ::setuid(nobody) != 0 || ::listen(server, 8) != 0) {
      ::_exit(1);
    }
    [[maybe_unused]] const ssize_t told = ::write(ready, "1", 1);
    for (;;) {
      const int client = ::accept(server, nullptr, nullptr);
      char request[64];
      [[maybe_unused]] const ssize_t got = ::read(client, request, sizeof request);
      [[maybe_unused]] const ssize_t sent = ::write(client, "activated\n", 10);
      ::close(client);
    }
  }

  pid_t pid_ = -1;
  bool started_ = false;
};

TEST_F(InstanceGateTest, AnAnswerFromAnotherUsersProcessIsNotTakenForARunningCopy) {
  if (::geteuid() != 0) {
    GTEST_SKIP() << "only the superuser can run a process of another user";
  }
  const ForeignAnswer foreign(QFile::encodeName(SocketPath()));
  ASSERT_TRUE(foreign.Started());

  EXPECT_EQ(InstanceGate::Knock(SocketPath()), InstanceGate::Knocked::NotServed);
  InstanceGate gate;
  EXPECT_EQ(gate.ActivatePrevious(title), PreviousInstance::None);
  // This copy runs, and it is this copy that later starts of the same user find.
  int requests = 0;
  gate.Listen(title, [&] { ++requests; });
  EXPECT_TRUE(RunInChildProcess("FindsARunningCopy").passed);
  EXPECT_EQ(requests, 1);
}

TEST_F(InstanceGateTest, ACopyThatHoldsTheLockButIsBusyStillEndsTheLaterOne) {
  InstanceGate running;
  ASSERT_EQ(running.ActivatePrevious(title), PreviousInstance::None);
  int requests = 0;
  running.Listen(title, [&] { ++requests; });
  // The later copy is not answered while this one is busy; it ends all the same, and this one
  // comes forward once its events are served.
  InstanceGate later;
  EXPECT_EQ(later.ActivatePrevious(title), PreviousInstance::Activated);
  const QDeadlineTimer served(5000);
  while (requests == 0 && !served.hasExpired()) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  }
  EXPECT_EQ(requests, 1);
}

class PrivateFolderTest : public testing::Test {
protected:
  QString Own() const {
    return temp.Host(QStringLiteral("tmp/pexolar-") + QString::number(::getuid()));
  }

  TempDrives temp;
  ScopedEnv tmp{"TMPDIR", temp.Host(QStringLiteral("tmp")).toUtf8()};
  ScopedEnv noRuntime{"XDG_RUNTIME_DIR", ""};
  void SetUp() override { temp.MakeFolder(QStringLiteral("tmp")); }
};

TEST_F(PrivateFolderTest, IsTheRuntimeFolderOnlyWhenNoOneElseMayEnterIt) {
  const QString runtime = temp.Host(QStringLiteral("run"));
  temp.MakeFolder(QStringLiteral("run"));
  const ScopedEnv set("XDG_RUNTIME_DIR", runtime.toUtf8());

  ASSERT_EQ(::chmod(QFile::encodeName(runtime).constData(), 0700), 0);
  EXPECT_EQ(platform::host::PrivateFolder(), runtime);

  ASSERT_EQ(::chmod(QFile::encodeName(runtime).constData(), 0755), 0);
  EXPECT_EQ(platform::host::PrivateFolder(), Own());
  EXPECT_EQ(ModeOf(runtime), 0755); // not the program's to change
}

TEST_F(PrivateFolderTest, TheGateIsNamedAfterTheTitleWithOnlyPlainLettersAndDigits) {
  const QString runtime = temp.Host(QStringLiteral("run"));
  temp.MakeFolder(QStringLiteral("run"));
  const ScopedEnv set("XDG_RUNTIME_DIR", runtime.toUtf8());
  ASSERT_EQ(::chmod(QFile::encodeName(runtime).constData(), 0700), 0);
  const struct {
    const char *title;
    const char *name;
  } cases[] = {{"Pexolar Tolvane", "Pexolar-Tolvane"},
               {"a  b!/c", "a-b-c"},
               {" Ünï 2 ", "-n-2-"},
               {"../x", "-x"}};
  for (const auto &c : cases) {
    const std::optional<platform::host::GatePaths> paths =
        platform::host::GatePathsOf(QString::fromUtf8(c.title));
    ASSERT_TRUE(paths.has_value()) << c.title;
    EXPECT_EQ(paths->socket, runtime + QLatin1Char('/') + QLatin1String(c.name) + ".gate");
    EXPECT_EQ(paths->lock, runtime + QLatin1Char('/') + QLatin1String(c.name) + ".lock");
  }
}

TEST_F(PrivateFolderTest, WithoutARuntimeFolderIsAFolderOfItsOwnMadeForThisUserAlone) {
  struct Case {
    const char *what;
    std::function<void()> before;
    bool usable;
  };
  const QByteArray own = QFile::encodeName(Own());
  const Case cases[] = {
      {"missing: made", [] {}, true},
      {"already made", [&] { ASSERT_EQ(::mkdir(own.constData(), 0700), 0); }, true},
      // Made before by someone who could: what others left in it while they could enter it is
      // not to be trusted, so the folder is refused, not mended.
      {"made open to others",
       [&] {
         ASSERT_EQ(::mkdir(own.constData(), 0700), 0);
         ASSERT_EQ(::chmod(own.constData(), 0777), 0);
       },
       false},
      {"made open to the group", [&] { ASSERT_EQ(::mkdir(own.constData(), 0750), 0); }, false},
      {"a link to a folder",
       [&] {
         temp.MakeFolder(QStringLiteral("elsewhere"));
         ASSERT_EQ(::symlink(QFile::encodeName(temp.Host(QStringLiteral("elsewhere"))).constData(),
                             own.constData()),
                   0);
       },
       false},
      {"a file",
       [&] { temp.Write(QStringLiteral("tmp/pexolar-") + QString::number(::getuid()), "x"); },
       false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    QFile::remove(Own());
    ::rmdir(own.constData());
    c.before();
    const std::optional<QString> folder = platform::host::PrivateFolder();
    if (c.usable) {
      EXPECT_EQ(folder, Own());
      EXPECT_EQ(ModeOf(Own()), 0700);
    } else {
      EXPECT_EQ(folder, std::nullopt);
      EXPECT_EQ(platform::host::GatePathsOf(QStringLiteral("Pexolar Tolvane")), std::nullopt);
    }
  }
}

// A gate whose folder is refused, or whose lock cannot be made in its folder, cannot work: it says
// so at once, where it used to take the lock for another copy's and end the start after 3 s.
TEST_F(PrivateFolderTest, AGateThatCannotWorkSaysSoAtOnce) {
  const QString title = QStringLiteral("Pexolar Tolvane");
  const QByteArray own = QFile::encodeName(Own());
  struct Case {
    const char *what;
    std::function<void()> before;
  };
  const Case cases[] = {
      {"its folder open to others",
       [&] {
         ASSERT_EQ(::mkdir(own.constData(), 0700), 0);
         ASSERT_EQ(::chmod(own.constData(), 0777), 0);
       }},
      {"its lock a folder",
       [&] {
         ASSERT_EQ(::mkdir(own.constData(), 0700), 0);
         ASSERT_EQ(::mkdir(QFile::encodeName(Own() + "/Pexolar-Tolvane.lock").constData(), 0700),
                   0);
       }},
      {"its lock a link",
       [&] {
         ASSERT_EQ(::mkdir(own.constData(), 0700), 0);
         temp.Write(QStringLiteral("elsewhere.lock"), "");
         ASSERT_EQ(::symlink(QFile::encodeName(temp.Host(QStringLiteral("elsewhere.lock"))),
                             QFile::encodeName(Own() + "/Pexolar-Tolvane.lock")),
                   0);
       }},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    QDir(Own()).removeRecursively();
    c.before();
    InstanceGate gate;
    EXPECT_EQ(gate.ActivatePrevious(title), PreviousInstance::GateUnusable);
    // Nor does it serve: no later copy could be told from it.
    gate.Listen(title, [] {});
    EXPECT_FALSE(QFileInfo::exists(Own() + "/Pexolar-Tolvane.gate"));
  }
}

TEST_F(PrivateFolderTest, AnotherUsersFolderUnderTheNameIsNotUsed) {
  if (::geteuid() != 0) {
    GTEST_SKIP() << "only the superuser can give a folder to another user";
  }
  const QByteArray own = QFile::encodeName(Own());
  ASSERT_EQ(::mkdir(own.constData(), 0700), 0);
  ASSERT_EQ(::chown(own.constData(), 65534, 65534), 0);
  EXPECT_EQ(platform::host::PrivateFolder(), std::nullopt);
  InstanceGate gate;
  EXPECT_EQ(gate.ActivatePrevious(QStringLiteral("Pexolar Tolvane")),
            PreviousInstance::GateUnusable);
}

// Two copies started in two environments (one with a runtime folder, one without) look for each
// other at two gates and find nothing; the lock of the data folder they share keeps the second
// off the data until the first has ended.
TEST_F(PrivateFolderTest, ACopyOfAnotherEnvironmentFindsTheDataFolderInUse) {
  temp.MakeFolder(QStringLiteral("run"));
  temp.MakeFolder(QStringLiteral("c/Data"));
  ASSERT_EQ(::chmod(QFile::encodeName(temp.Host(QStringLiteral("run"))).constData(), 0700), 0);
  temp.DrivesFile(QStringLiteral("c: fixed %1/c\n"));
  platform::host::HostDrives drives{temp.sources};
  const QString title = QStringLiteral("Pexolar Tolvane");
  const QString lock = QStringLiteral("C:\\Data\\Pexolar.lock");

  auto first = std::make_unique<platform::host::HostSystem>(drives);
  {
    const ScopedEnv runtime("XDG_RUNTIME_DIR", temp.Host(QStringLiteral("run")).toUtf8());
    EXPECT_EQ(first->ActivatePreviousInstance(title), PreviousInstance::None);
  }
  EXPECT_EQ(first->LockDataFolder(lock), DataFolderLock::Held);
  EXPECT_EQ(first->LockDataFolder(lock), DataFolderLock::Held);

  platform::host::HostSystem second(drives); // XDG_RUNTIME_DIR unset: the temporary folder's gate
  EXPECT_EQ(second.ActivatePreviousInstance(title), PreviousInstance::None);
  EXPECT_EQ(second.LockDataFolder(lock), DataFolderLock::InUse);
  first.reset();
  EXPECT_EQ(second.LockDataFolder(lock), DataFolderLock::Held);
  // Where no lock can be made, the copy is told so.
  platform::host::HostSystem third(drives);
  EXPECT_EQ(third.LockDataFolder(QStringLiteral("C:\\Missing\\Pexolar.lock")),
            DataFolderLock::Unavailable);
}

// The tests below run only in the child processes of the tests above.

TEST(DISABLED_ChildProcess, FindsARunningCopy) {
  const ScopedEnv runtime("XDG_RUNTIME_DIR", qgetenv("PEXOLAR_TEST_GATE_RUNTIME"));
  InstanceGate gate;
  EXPECT_EQ(gate.ActivatePrevious(qEnvironmentVariable("PEXOLAR_TEST_GATE_TITLE")),
            PreviousInstance::Activated);
}

TEST(DISABLED_ChildProcess, FindsNoRunningCopy) {
  const ScopedEnv runtime("XDG_RUNTIME_DIR", qgetenv("PEXOLAR_TEST_GATE_RUNTIME"));
  InstanceGate gate;
  EXPECT_EQ(gate.ActivatePrevious(qEnvironmentVariable("PEXOLAR_TEST_GATE_TITLE")),
            PreviousInstance::None);
}

// Starts as a copy of the program does: looks for a running copy, else serves the gate until the
// other copies have knocked. Prints what it did.
TEST(DISABLED_ChildProcess, StartsAsOneOfSeveralCopies) {
  const ScopedEnv runtime("XDG_RUNTIME_DIR", qgetenv("PEXOLAR_TEST_GATE_RUNTIME"));
  const QString go = qEnvironmentVariable("PEXOLAR_TEST_GATE_GO");
  const QDeadlineTimer started(10000);
  while (!QFileInfo::exists(go) && !started.hasExpired()) {
    QThread::usleep(200);
  }
  const QString title = qEnvironmentVariable("PEXOLAR_TEST_GATE_TITLE");
  InstanceGate gate;
  if (gate.ActivatePrevious(title) == PreviousInstance::Activated) {
    std::printf("[ended]\n");
    return;
  }
  int requests = 0;
  gate.Listen(title, [&] { ++requests; });
  const QDeadlineTimer serving(10000);
  while (requests < 3 && !serving.hasExpired()) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  }
  std::printf("[ran, forward %d]\n", requests);
}

} // namespace
