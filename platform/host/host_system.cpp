#include "platform/host/host_system.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>

#include <cstdlib>
#include <pwd.h>
#include <unistd.h>

namespace platform::host {

namespace {

constexpr int twipsPerPixel = 12;

QScreen *PrimaryScreen() { return qGuiApp ? QGuiApplication::primaryScreen() : nullptr; }

} // namespace

QString ExecutableOf(int pid) {
  QString target = QFile::symLinkTarget(QStringLiteral("/proc/%1/exe").arg(pid));
  const QString deleted = QStringLiteral(" (deleted)");
  if (target.endsWith(deleted)) {
    target.chop(deleted.size());
  }
  return target;
}

HostSystem::HostSystem(const Drives &drives) : drives_(drives) {}

QString HostSystem::UserName() {
  for (const char *variable : {"USERNAME", "USER"}) {
    const QString name = qEnvironmentVariable(variable);
    if (!name.isEmpty()) {
      return name;
    }
  }
  const passwd *entry = ::getpwuid(::getuid());
  return entry ? QString::fromLocal8Bit(entry->pw_name) : QString();
}

QString HostSystem::ComputerName() {
  const QString name = qEnvironmentVariable("COMPUTERNAME");
  return name.isEmpty() ? QSysInfo::machineHostName() : name;
}

QString HostSystem::WindowsFolder() { return QStringLiteral("C:\\Windows"); }

QString HostSystem::AppFolder() {
  const QString folder = QFileInfo(ExecutableOf(static_cast<int>(::getpid()))).path();
  return drives_.ToWindows(folder).value_or(QString());
}

QDate HostSystem::Today() { return QDate::currentDate(); }

QSize HostSystem::ScreenTwips() {
  const QScreen *screen = PrimaryScreen();
  return screen ? screen->size() * twipsPerPixel : QSize();
}

QRect HostSystem::WorkAreaPixels() {
  const QScreen *screen = PrimaryScreen();
  return screen ? screen->availableGeometry() : QRect();
}

int HostSystem::TwipsPerPixelX() { return twipsPerPixel; }

int HostSystem::TwipsPerPixelY() { return twipsPerPixel; }

bool HostSystem::ActivatePreviousInstance(const QString &title) {
  return gate_.ActivatePrevious(title);
}

void HostSystem::ListenForInstances(const QString &title, std::function<void()> onActivate) {
  gate_.Listen(title, std::move(onActivate));
}

std::vector<System::Process> HostSystem::Processes() {
  std::vector<Process> processes;
  for (const QString &entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
    bool numeric = false;
    const int pid = entry.toInt(&numeric);
    if (!numeric) {
      continue;
    }
    QString name = QFileInfo(ExecutableOf(pid)).fileName();
    if (name.isEmpty()) {
      // Another user's process: the kernel still tells its name.
      QFile comm(QStringLiteral("/proc/%1/comm").arg(pid));
      if (!comm.open(QIODevice::ReadOnly)) {
        continue;
      }
      name = QString::fromLocal8Bit(comm.readAll()).trimmed();
    }
    processes.push_back({pid, name});
  }
  return processes;
}

std::optional<QString> HostSystem::ProgramUnderCursor() {
  const std::optional<int> pid = PidUnderCursor();
  if (!pid) {
    return std::nullopt;
  }
  const QString executable = ExecutableOf(*pid);
  return executable.isEmpty() ? std::nullopt : drives_.ToWindows(executable);
}

void HostSystem::EndNow(int status) { std::_Exit(status); }

} // namespace platform::host
