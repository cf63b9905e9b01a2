// The host's process list and the executables of processes: the kernel's own /proc for this
// process and its children, and a folder laid out like /proc for what the kernel does not let a
// test arrange (unreadable links, processes ending during the walk).

#include "platform/host/host_drives.h"
#include "platform/host/host_system.h"
#include "temp_drives.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

using platform::System;
using platform::host::HostDrives;
using platform::host::HostSystem;
using platform::host::ProcTable;

// A stat line as the kernel writes it, with the fields the list reads: parent and threads.
QByteArray StatLine(int pid, const QByteArray &comm, int parentPid, int threads) {
  return QByteArray::number(pid) + " (" + comm + ") S " + QByteArray::number(parentPid) +
         " 7 7 0 -1 4194560 100 0 0 0 5 3 0 0 20 0 " + QByteArray::number(threads) +
         " 0 12345 1000000 200 18446744073709551615\n";
}

const System::Process *Find(const std::vector<System::Process> &processes, qint64 pid) {
  const auto found = std::find_if(processes.begin(), processes.end(),
                                  [pid](const System::Process &p) { return p.Pid == pid; });
  return found == processes.end() ? nullptr : &*found;
}

// Drives over the temporary folder only: T: is its "t" folder, nothing else of the host.
class FakeProcTable : public testing::Test {
protected:
  void SetUp() override {
    temp.DrivesFile(QStringLiteral("c: fixed %1/c\nt: fixed %1/t\n"));
    temp.MakeFolder(QStringLiteral("c"));
    temp.Write(QStringLiteral("t/Apps/Tool.exe"), "program");
    temp.MakeFolder(QStringLiteral("t/Apps/Folder"));
    temp.MakeFolder(QStringLiteral("proc"));
  }

  // A process folder with its stat line and, when exe is not empty, its exe link.
  void Process(int pid, const QByteArray &stat, const QString &exe = QString()) {
    const QString folder = QStringLiteral("proc/") + QString::number(pid);
    temp.MakeFolder(folder);
    if (!stat.isNull()) {
      temp.Write(folder + QStringLiteral("/stat"), stat);
    }
    if (!exe.isEmpty()) {
      ASSERT_TRUE(QFile::link(exe, temp.Host(folder + QStringLiteral("/exe"))));
    }
  }

  HostSystem System() { return HostSystem(drives, ProcTable(temp.Host(QStringLiteral("proc")))); }

  TempDrives temp;
  HostDrives drives{temp.sources};
};

TEST_F(FakeProcTable, ListsEveryProcessStillThereWithParentThreadsAndExecutableName) {
  Process(100, StatLine(100, "Tool.exe", 1, 3), temp.Host(QStringLiteral("t/Apps/Tool.exe")));
  // No readable exe link (another user's process): the kernel's name, parentheses and all.
  Process(200, StatLine(200, "we (ird) name", 100, 1));
  // The executable was deleted since it started: still its name.
  Process(300, StatLine(300, "old", 100, 2), temp.Host(QStringLiteral("t/Old.exe (deleted)")));
  // Ended after the folder was listed: no stat file, or one that reads empty.
  Process(400, QByteArray());
  Process(500, "");
  temp.MakeFolder(QStringLiteral("proc/self"));
  temp.MakeFolder(QStringLiteral("proc/sys"));

  HostSystem system = System();
  std::vector<System::Process> processes = system.Processes();
  std::sort(processes.begin(), processes.end(),
            [](const auto &a, const auto &b) { return a.Pid < b.Pid; });
  ASSERT_EQ(processes.size(), 3u);
  const struct {
    int pid, parent, threads;
    const char *name;
  } expected[] = {
      {100, 1, 3, "Tool.exe"}, {200, 100, 1, "we (ird) name"}, {300, 100, 2, "Old.exe"}};
  for (std::size_t i = 0; i < processes.size(); ++i) {
    SCOPED_TRACE(expected[i].pid);
    EXPECT_EQ(processes[i].Pid, expected[i].pid);
    EXPECT_EQ(processes[i].ParentPid, expected[i].parent);
    EXPECT_EQ(processes[i].Threads, expected[i].threads);
    EXPECT_EQ(processes[i].ExeFile, QString::fromUtf8(expected[i].name));
  }
}

TEST_F(FakeProcTable, TableThatCannotBeReadFails) {
  HostSystem system(drives, ProcTable(temp.Host(QStringLiteral("no-proc"))));
  EXPECT_THROW(system.Processes(), platform::Failure);
}

TEST_F(FakeProcTable, ExecutableIsFoundOnlyAsAnExistingRegularFileOnADrive) {
  const QString tool = temp.Host(QStringLiteral("t/Apps/Tool.exe"));
  Process(100, StatLine(100, "Tool.exe", 1, 1), tool);
  Process(101, StatLine(101, "Tool.exe", 1, 1), tool + QStringLiteral(" (deleted)"));
  Process(102, StatLine(102, "hidden", 1, 1)); // the link cannot be read
  Process(103, StatLine(103, "Folder", 1, 1), temp.Host(QStringLiteral("t/Apps/Folder")));
  Process(104, StatLine(104, "Gone.exe", 1, 1), temp.Host(QStringLiteral("t/Apps/Gone.exe")));
  Process(105, StatLine(105, "env", 1, 1), QStringLiteral("/usr/bin/env")); // on no drive
  const struct {
    int pid;
    std::optional<QString> path;
  } rows[] = {
      {100, QStringLiteral("T:\\Apps\\Tool.exe")},
      {101, std::nullopt},
      {102, std::nullopt},
      {103, std::nullopt},
      {104, std::nullopt},
      {105, std::nullopt},
      {106, std::nullopt}, // ended: no folder
      {0, std::nullopt},
      {-1, std::nullopt},
  };
  HostSystem system = System();
  for (const auto &row : rows) {
    SCOPED_TRACE(row.pid);
    EXPECT_EQ(system.ExecutablePath(row.pid), row.path);
  }
}

// The kernel's own table, with the whole host as drive Z:.
class KernelProcTable : public testing::Test {
protected:
  void SetUp() override { temp.DrivesFile(QStringLiteral("c: fixed %1/c\nz: fixed /\n")); }

  static QString ZPath(const QString &hostPath) {
    return QStringLiteral("Z:") + QString(hostPath).replace(QLatin1Char('/'), QLatin1Char('\\'));
  }

  TempDrives temp;
  HostDrives drives{temp.sources};
  HostSystem system{drives};
};

TEST_F(KernelProcTable, ListHoldsThisProcessAndItsChildWithTheirParentsAndNames) {
  QProcess child;
  child.start(QStringLiteral("sleep"), {QStringLiteral("30")});
  ASSERT_TRUE(child.waitForStarted());

  const std::vector<System::Process> processes = system.Processes();
  const System::Process *self = Find(processes, ::getpid());
  ASSERT_NE(self, nullptr);
  EXPECT_EQ(self->ExeFile, QFileInfo(QCoreApplication::applicationFilePath()).fileName());
  EXPECT_EQ(self->ParentPid, ::getppid());
  EXPECT_GE(self->Threads, 1);
  const System::Process *sleeper = Find(processes, child.processId());
  ASSERT_NE(sleeper, nullptr);
  EXPECT_EQ(sleeper->ExeFile, QStringLiteral("sleep"));
  EXPECT_EQ(sleeper->ParentPid, ::getpid());
  EXPECT_EQ(sleeper->Threads, 1);
  child.kill();
  child.waitForFinished();
}

TEST_F(KernelProcTable, ExecutableOfARunningProgramUntilItsFileIsDeletedOrItEnds) {
  EXPECT_EQ(system.ExecutablePath(::getpid()), ZPath(QCoreApplication::applicationFilePath()));

  // A copy of sleep beside the test program, where programs may run.
  QTemporaryDir folder(QCoreApplication::applicationDirPath() + QStringLiteral("/run-XXXXXX"));
  ASSERT_TRUE(folder.isValid());
  const QString copy = folder.filePath(QStringLiteral("Sleeper.exe"));
  ASSERT_TRUE(QFile::copy(
      QFileInfo(QStandardPaths::findExecutable(QStringLiteral("sleep"))).canonicalFilePath(),
      copy));
  QProcess child;
  child.start(copy, {QStringLiteral("30")});
  ASSERT_TRUE(child.waitForStarted());
  const int pid = static_cast<int>(child.processId());
  EXPECT_EQ(system.ExecutablePath(pid), ZPath(QFileInfo(copy).canonicalFilePath()));

  ASSERT_TRUE(QFile::remove(copy));
  EXPECT_EQ(system.ExecutablePath(pid), std::nullopt);
  // Not even when a new file takes the old name.
  QFile replacement(copy);
  ASSERT_TRUE(replacement.open(QIODevice::WriteOnly));
  replacement.close();
  EXPECT_EQ(system.ExecutablePath(pid), std::nullopt);

  child.kill();
  ASSERT_TRUE(child.waitForFinished());
  EXPECT_EQ(system.ExecutablePath(pid), std::nullopt);
}

} // namespace
