/*
 * Answers the System interface from environment variables, the password database, Qt's primary
 * screen and the process table. Screen queries fall back to an empty size or a scale of 1 when no
 * GUI application exists. Instance detection goes through the instance gate and the data-folder
 * lock through a file lock, both members of this object; paths cross between host and Windows form
 * through the drive table.
 */
#include "platform/host/host_system.h"

#include "platform/host/window_under_cursor.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>

#include <cstdlib>
#include <pwd.h>
#include <unistd.h>

namespace platform::host {

namespace {

// Twips are 1/1440 inch, so 12 per pixel means 120 pixels per inch, e.g. a 1920-pixel-wide screen
// is 23040 twips.
constexpr int twipsPerPixel = 12;

// qGuiApp is null without a QGuiApplication; callers then get null and never call primaryScreen.
QScreen *PrimaryScreen() { return qGuiApp ? QGuiApplication::primaryScreen() : nullptr; }

} // namespace

// Reads the executable link through a fresh default process table, not a HostSystem's, and strips
// the deleted mark.
QString ExecutableOf(int pid) { return WithoutDeletedMark(ProcTable().ExeLink(pid)); }

HostSystem::HostSystem(const Drives &drives, ProcTable processes)
    : drives_(drives), processes_(std::move(processes)) {}

HostSystem::~HostSystem() = default;

QString HostSystem::UserName() {
  // USERNAME wins over USER; with neither set, the name comes from the password entry of the real
  // user id, or is empty.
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
  // The folder of this process's own executable, as a Windows path; empty when it has no Windows
  // path.
  const QString folder = QFileInfo(ExecutableOf(static_cast<int>(::getpid()))).path();
  return drives_.ToWindows(folder).value_or(QString());
}

QDate HostSystem::Today() { return QDate::currentDate(); }

QSize HostSystem::ScreenTwips() {
  const QScreen *screen = PrimaryScreen();
  return screen ? screen->size() * twipsPerPixel : QSize();
}

double HostSystem::ScreenScale() {
  const QScreen *screen = PrimaryScreen();
  return screen ? screen->devicePixelRatio() : 1;
}

QRect HostSystem::WorkAreaPixels() {
  const QScreen *screen = PrimaryScreen();
  return screen ? screen->availableGeometry() : QRect();
}

void HostSystem::WatchWorkArea(std::function<void()> onChange) {
  // Replacing the watch object destroys the previous one and with it every connection from an
  // earlier call, so only the latest onChange is called.
  workAreaWatch_ = std::make_unique<QObject>();
  if (!qGuiApp) {
    return;
  }
  QObject *watch = workAreaWatch_.get();
  const auto watchScreen = [watch, onChange](QScreen *screen) {
    if (screen) {
      QObject::connect(screen, &QScreen::availableGeometryChanged, watch,
                       [onChange](const QRect &) { onChange(); });
    }
  };
  watchScreen(PrimaryScreen());
  // The work area is the primary screen's: another screen that becomes primary brings its own.
  QObject::connect(qGuiApp, &QGuiApplication::primaryScreenChanged, watch,
                   [watchScreen, onChange](QScreen *screen) {
                     // onChange is called at once, since the work area changes along with the
                     // primary screen.
                     watchScreen(screen);
                     onChange();
                   });
}

int HostSystem::TwipsPerPixelX() { return twipsPerPixel; }

int HostSystem::TwipsPerPixelY() { return twipsPerPixel; }

System::PreviousInstance HostSystem::ActivatePreviousInstance(const QString &title) {
  return gate_.ActivatePrevious(title);
}

void HostSystem::ListenForInstances(const QString &title, std::function<void()> onActivate) {
  gate_.Listen(title, std::move(onActivate));
}

System::DataFolderLock HostSystem::LockDataFolder(const QString &lockFile) {
  const std::optional<QString> host = drives_.ToHost(lockFile);
  if (!host) {
    return DataFolderLock::Unavailable;
  }
  // The owner's alone: another user who may open the file may lock it, and keep every copy of
  // the user's from starting.
  switch (dataFolderLock_.Take(*host, 0600)) {
  case FileLock::Result::Taken:
    return DataFolderLock::Held;
  case FileLock::Result::HeldElsewhere:
    return DataFolderLock::InUse;
  case FileLock::Result::HeldByAnotherUser:
    return DataFolderLock::InUseByAnotherUser;
  // Falls out of the switch to the same Unavailable as a path that cannot be translated.
  case FileLock::Result::Unusable:
    break;
  }
  return DataFolderLock::Unavailable;
}

std::vector<System::Process> HostSystem::Processes() {
  std::optional<std::vector<Process>> processes = processes_.List();
  if (!processes) {
    throw Failure("the process table cannot be read");
  }
  return std::move(*processes);
}

System::WindowHandle HostSystem::WindowFromPoint(int x, int y) { return WindowAtPoint(x, y); }

int HostSystem::WindowProcessId(WindowHandle window) { return ProcessOfWindow(window); }

std::optional<QString> HostSystem::ExecutablePath(int pid) {
  if (pid <= 0) {
    return std::nullopt;
  }
  // The executable of a program deleted since it started, or of one in another mount namespace
  // (a container), may be nowhere on this machine: a path to nothing cannot be added.
  const QString link = processes_.ExeLink(pid);
  // An empty link means it could not be read; only a regular file still present is translated, and
  // that translation may itself give nullopt.
  if (link.isEmpty() || HasDeletedMark(link) || !QFileInfo(link).isFile()) {
    return std::nullopt;
  }
  return drives_.ToWindows(link);
}

// std::_Exit ends the process at once: no destructors, atexit handlers or stream flushing run.
void HostSystem::EndNow(int status) { std::_Exit(status); }

} // namespace platform::host
