/*
 * Builds a private home for the program under one root folder and the environment that points the
 * program at it. The constructor creates the folders the program expects and restricts the runtime
 * folder to its owner. It also installs an xdg-open script in the root's bin that appends its
 * arguments to the file named by PEXOLAR_E2E_OPENED. Environment then sends HOME and the XDG
 * folders to the root and puts that bin first on PATH, so that script receives every open.
 */
#include "tests/e2e/program_root.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace e2e {

ProgramRoot::ProgramRoot(QString root) : root_(std::move(root)) {
  for (const QString &folder :
       {DriveC() + QStringLiteral("/Windows"), ConfigHome(), Home() + QStringLiteral("/.cache"),
        Home() + QStringLiteral("/.local/share"), Runtime(), root_ + QStringLiteral("/bin")}) {
    // mkpath also creates any missing parent folders.
    QDir().mkpath(folder);
  }
  // The instance gate lives in the runtime folder, which must be private to the user.
  QFile::setPermissions(Runtime(),
                        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  const QString opener = root_ + QStringLiteral("/bin/xdg-open");
  // "$*" joins all the arguments into one line, and >> appends, so each call adds one line to the
  // log.
  WriteWholeFile(opener, "#!/bin/sh\nprintf '%s\\n' \"$*\" >> \"$PEXOLAR_E2E_OPENED\"\n");
  QFile::setPermissions(opener, QFile::permissions(opener) | QFileDevice::ExeOwner);
}

QProcessEnvironment ProgramRoot::Environment(const QString &display) const {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  // Dropped so the program cannot reach the session bus, a Wayland display or system-wide XDG
  // folders outside the root.
  for (const char *name : {"WAYLAND_DISPLAY", "SESSION_MANAGER", "DBUS_SESSION_BUS_ADDRESS",
                           "XDG_DATA_DIRS", "XDG_CONFIG_DIRS"}) {
    environment.remove(QString::fromLatin1(name));
  }
  environment.insert(QStringLiteral("DISPLAY"), display);
  // Makes Qt use X through xcb, so it connects to the given DISPLAY even when Wayland is
  // available.
  environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
  environment.insert(QStringLiteral("NO_AT_BRIDGE"), QStringLiteral("1"));
  environment.insert(QStringLiteral("PEXOLAR_PREFIX"), Prefix());
  environment.insert(QStringLiteral("HOME"), Home());
  environment.insert(QStringLiteral("XDG_CONFIG_HOME"), ConfigHome());
  environment.insert(QStringLiteral("XDG_DATA_HOME"), Home() + QStringLiteral("/.local/share"));
  environment.insert(QStringLiteral("XDG_CACHE_HOME"), Home() + QStringLiteral("/.cache"));
  environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), Runtime());
  environment.insert(QStringLiteral("COMPUTERNAME"), ComputerName());
  environment.insert(QStringLiteral("USERNAME"), QStringLiteral("tester"));
  environment.insert(QStringLiteral("PEXOLAR_E2E_OPENED"), OpenerLog());
  // Prepending makes programs in the root's bin, such as the xdg-open script, win over ones with
  // the same name on the system.
  environment.insert(QStringLiteral("PATH"),
                     root_ + QStringLiteral("/bin:") + environment.value(QStringLiteral("PATH")));
  return environment;
}

// Creates the parent folder and truncates the file; returns true only when the file opens and
// every byte is written.
bool WriteWholeFile(const QString &path, const QByteArray &content) {
  QDir().mkpath(QFileInfo(path).path());
  QFile file(path);
  return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
         file.write(content) == content.size();
}

} // namespace e2e
