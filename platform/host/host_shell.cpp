/*
 * Maps Windows shell features onto XDG conventions on the host. Special folder names resolve to
 * standard host locations given back as Windows paths. Shortcuts become desktop entries written
 * through QSaveFile. Values under the current user's Run key become autostart entries, each
 * keeping the value's own text under a private key so RegRead returns it unchanged. Every failure
 * is thrown as a Failure naming the path or key.
 */
#include "platform/host/host_shell.h"

#include "platform/host/desktop_entry.h"
#include "platform/host/window_class.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace platform::host {

namespace {

// Compared case-insensitively as a prefix; the trailing backslash makes the value name whatever
// follows, e.g. "...\Run\Tool" names the value "Tool".
const QString runKey =
    QStringLiteral("HKEY_CURRENT_USER\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Run\\");
// Keeps the value's text exactly, whatever Exec had to make of it.
const QString valueKey = QStringLiteral("X-Pexolar-Value");

// An unset or empty variable falls back to the home folder plus fallback, e.g. $HOME/.config;
// cleanPath removes doubled or trailing slashes.
QString XdgFolder(const char *variable, const QString &fallback) {
  const QString set = qEnvironmentVariable(variable);
  return QDir::cleanPath(set.isEmpty() ? QDir::homePath() + fallback : set);
}

QString DataHome() { return XdgFolder("XDG_DATA_HOME", QStringLiteral("/.local/share")); }

QString ConfigHome() { return XdgFolder("XDG_CONFIG_HOME", QStringLiteral("/.config")); }

[[noreturn]] void Fail(const char *what, const QString &name) {
  throw Failure(std::string(what) + ": " + name.toStdString());
}

// The desktop matches the windows of a program it started to the entry by their class.
void NameWindowClass(DesktopKeys &keys, const QString &program) {
  if (StartsThisProgram(program)) {
    keys.emplace_back(QStringLiteral("StartupWMClass"), WindowClass);
  }
}

// QSaveFile writes to a temporary file and replaces hostPath only on commit, so a short write or a
// failed commit leaves any earlier entry in place before the throw.
void WriteEntry(const QString &hostPath, const DesktopKeys &keys, const QString &name) {
  QSaveFile file(hostPath);
  const QByteArray content = DesktopEntry(keys);
  if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size() || !file.commit()) {
    Fail("cannot write", name);
  }
}

} // namespace

HostShell::HostShell(const Drives &drives) : drives_(drives) {}

QString HostShell::SpecialFolders(const QString &name) {
  const std::pair<const char *, QString> folders[] = {
      {"Desktop", QStandardPaths::writableLocation(QStandardPaths::DesktopLocation)},
      {"MyDocuments", QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)},
      {"Fonts", DataHome() + QStringLiteral("/fonts")},
      {"Programs", DataHome() + QStringLiteral("/applications")},
      {"StartMenu", DataHome() + QStringLiteral("/applications")},
      {"Startup", ConfigHome() + QStringLiteral("/autostart")},
  };
  // Names match case-insensitively; an unknown name, or a host folder with no Windows path, gives
  // an empty string. Trailing backslashes are dropped, so a result such as "C:\" comes back as
  // "C:".
  for (const auto &[known, hostPath] : folders) {
    if (name.compare(QLatin1String(known), Qt::CaseInsensitive) == 0) {
      QString windowsPath = drives_.ToWindows(hostPath).value_or(QString());
      while (windowsPath.endsWith(QLatin1Char('\\'))) {
        windowsPath.chop(1);
      }
      return windowsPath;
    }
  }
  return {};
}

// File managers take a desktop entry for a launcher only under this name.
QString HostShell::ShortcutExtension() { return QStringLiteral(".desktop"); }

void HostShell::SaveShortcut(const Shortcut &shortcut) {
  const std::optional<QString> file = drives_.ToHost(shortcut.FullName);
  const std::optional<QString> target = drives_.ToHost(shortcut.TargetPath);
  if (!file || !target) {
    Fail("cannot save the shortcut", shortcut.FullName);
  }
  // IconLocation holds a file and an icon index after the last comma, e.g. "C:\App\app.ico,0"
  // keeps "C:\App\app.ico"; the index is dropped.
  QString iconFile = shortcut.IconLocation;
  const auto comma = iconFile.lastIndexOf(QLatin1Char(','));
  if (comma >= 0) {
    iconFile.truncate(comma);
  }
  const QString name =
      shortcut.Description.isEmpty() ? QFileInfo(*file).completeBaseName() : shortcut.Description;
  DesktopKeys keys{{QStringLiteral("Type"), QStringLiteral("Application")},
                   {QStringLiteral("Name"), name},
                   {QStringLiteral("Exec"), ExecValue({*target})}};
  // Path is written only for a non-empty working folder that translates to the host.
  if (const auto folder = drives_.ToHost(shortcut.WorkingDirectory);
      folder && !shortcut.WorkingDirectory.isEmpty()) {
    keys.emplace_back(QStringLiteral("Path"), *folder);
  }
  if (const auto icon = drives_.ToHost(iconFile.trimmed()); icon) {
    keys.emplace_back(QStringLiteral("Icon"), *icon);
  }
  keys.emplace_back(QStringLiteral("Terminal"), QStringLiteral("false"));
  NameWindowClass(keys, *target);
  if (!shortcut.Hotkey.isEmpty()) {
    keys.emplace_back(QStringLiteral("X-Pexolar-Hotkey"), shortcut.Hotkey);
  }
  WriteEntry(*file, keys, shortcut.FullName);
  // Made executable, as a launcher entry, and writable only by the owner; a failure to set the
  // permissions is not reported.
  QFile::setPermissions(*file, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                   QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther |
                                   QFile::ExeOther);
}

QString HostShell::AutostartEntry(const QString &name) const {
  const QString valueName = name.mid(runKey.size());
  // valueName is cut out before the prefix is checked but used only once the check passes.
  // Separators, NUL, "." and ".." are refused so the entry cannot leave the autostart folder.
  if (!name.startsWith(runKey, Qt::CaseInsensitive) || valueName.isEmpty() ||
      valueName.contains(QLatin1Char('\\')) || valueName.contains(QLatin1Char('/')) ||
      valueName.contains(QChar()) || valueName == QLatin1String(".") ||
      valueName == QLatin1String("..")) {
    Fail("no such registry key", name);
  }
  return ConfigHome() + QStringLiteral("/autostart/") + valueName + QStringLiteral(".desktop");
}

QString HostShell::RegRead(const QString &name) {
  QFile file(AutostartEntry(name));
  const std::optional<QString> value =
      file.open(QIODevice::ReadOnly) ? DesktopEntryValue(file.readAll(), valueKey) : std::nullopt;
  if (!value) {
    Fail("no such registry value", name);
  }
  return *value;
}

void HostShell::RegWrite(const QString &name, const QString &value) {
  const QString entry = AutostartEntry(name);
  QDir().mkpath(QFileInfo(entry).path());
  // A value already naming a host path is kept; otherwise its Windows path is translated, and text
  // that cannot be translated is used as it stands.
  const QString program =
      value.startsWith(QLatin1Char('/')) ? value : drives_.ToHost(value).value_or(value);
  DesktopKeys keys{{QStringLiteral("Type"), QStringLiteral("Application")},
                   {QStringLiteral("Name"), name.mid(runKey.size())},
                   {QStringLiteral("Exec"), ExecValue({program})},
                   {valueKey, value}};
  NameWindowClass(keys, program);
  WriteEntry(entry, keys, name);
}

void HostShell::RegDelete(const QString &name) {
  RegRead(name); // only an entry this program wrote is a value; others are not ours to remove
  if (!QFile::remove(AutostartEntry(name))) {
    Fail("cannot delete", name);
  }
}

} // namespace platform::host
