#include "platform/host/host_launcher.h"

#include "platform/program_file.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QUrl>

namespace platform::host {

namespace {

bool IsUrl(const QString &target) {
  static const QRegularExpression scheme(QStringLiteral(R"(^[A-Za-z][A-Za-z0-9+.\-]+:)"));
  return scheme.match(target).hasMatch();
}

bool IsWindowsPath(const QString &target) {
  return target.size() >= 2 && target[1] == QLatin1Char(':') && target[0].unicode() < 0x80 &&
         target[0].isLetter();
}

bool Start(const QString &program, const QStringList &arguments) {
  return !program.isEmpty() && QProcess::startDetached(program, arguments);
}

bool StartOpener(const QString &target) {
  return Start(QStandardPaths::findExecutable(QStringLiteral("xdg-open")), {target});
}

// The mail program receives a URL: blanks and other characters a URL may not hold are encoded,
// the address, "?", "&" and "=" stay as they are.
QString MailUrl(const QString &target) {
  return QUrl(target, QUrl::TolerantMode).toString(QUrl::FullyEncoded);
}

// Splits a command line as Windows does: blanks separate, double quotes group.
QStringList SplitCommandLine(const QString &commandLine) {
  QStringList words;
  QString word;
  bool quoted = false;
  bool inWord = false;
  for (const QChar c : commandLine) {
    if (c == QLatin1Char('"')) {
      quoted = !quoted;
      inWord = true;
    } else if (!quoted && (c == QLatin1Char(' ') || c == QLatin1Char('\t'))) {
      if (inWord) {
        words << word;
      }
      word.clear();
      inWord = false;
    } else {
      word += c;
      inWord = true;
    }
  }
  if (inWord) {
    words << word;
  }
  return words;
}

bool IsProgram(const QString &word, const QString &windowsFolder, const QString &name) {
  const QString lower = word.toLower();
  const QString folder = windowsFolder.toLower();
  return lower == name || lower == folder + QLatin1Char('\\') + name ||
         lower == folder + QStringLiteral("\\system32\\") + name;
}

} // namespace

HostLauncher::HostLauncher(const Drives &drives, QString windowsFolder)
    : drives_(drives), windowsFolder_(std::move(windowsFolder)) {
  while (windowsFolder_.endsWith(QLatin1Char('\\'))) {
    windowsFolder_.chop(1);
  }
}

int HostLauncher::OpenHostPath(const QString &hostPath) {
  const QFileInfo info(hostPath);
  if (!info.exists()) {
    return FileNotFound;
  }
  if (IsProgramFile(info)) {
    return Start(info.absoluteFilePath(), {}) ? Opened : NoAssociation;
  }
  // An absolute path: xdg-open cannot take it for an option.
  return StartOpener(info.absoluteFilePath()) ? Opened : NoAssociation;
}

int HostLauncher::ShellOpen(const QString &target) {
  if (IsWindowsPath(target)) {
    const std::optional<QString> host = drives_.ToHost(target);
    return host ? OpenHostPath(*host) : FileNotFound;
  }
  if (IsUrl(target)) {
    const bool mail = target.startsWith(QLatin1String("mailto:"), Qt::CaseInsensitive);
    return StartOpener(mail ? MailUrl(target) : target) ? Opened : NoAssociation;
  }
  if (target.isEmpty()) {
    return FileNotFound;
  }
  // A host path as it stands, or a name in the current folder.
  return OpenHostPath(QDir::current().absoluteFilePath(target));
}

bool HostLauncher::OpenFolder(const QString &folder) {
  QString unquoted = folder.trimmed();
  if (unquoted.size() >= 2 && unquoted.startsWith(QLatin1Char('"')) &&
      unquoted.endsWith(QLatin1Char('"'))) {
    unquoted = unquoted.mid(1, unquoted.size() - 2);
  }
  std::optional<QString> host;
  if (unquoted.isEmpty()) {
    host = QDir::homePath(); // Explorer without a folder shows the user's own files
  } else if (unquoted.startsWith(QLatin1Char('/'))) {
    host = unquoted;
  } else if (IsWindowsPath(unquoted)) {
    host = drives_.ToHost(unquoted);
  }
  if (!host || !QFileInfo(*host).isDir()) {
    return false;
  }
  return StartOpener(QFileInfo(*host).absoluteFilePath());
}

QString HostLauncher::SettingsProgram() {
  struct Candidate {
    const char *desktop; // as XDG_CURRENT_DESKTOP names it
    const char *program;
  };
  static constexpr Candidate programs[] = {
      {"GNOME", "gnome-control-center"},   {"KDE", "systemsettings"},
      {"XFCE", "xfce4-settings-manager"},  {"MATE", "mate-control-center"},
      {"X-Cinnamon", "cinnamon-settings"}, {"LXQt", "lxqt-config"},
  };
  const QStringList desktops = qEnvironmentVariable("XDG_CURRENT_DESKTOP").split(QLatin1Char(':'));
  // The running desktop's own program first, then any that is installed.
  for (const bool ownDesktopOnly : {true, false}) {
    for (const Candidate &entry : programs) {
      if (ownDesktopOnly && !desktops.contains(QLatin1String(entry.desktop), Qt::CaseInsensitive)) {
        continue;
      }
      const QString found = QStandardPaths::findExecutable(QLatin1String(entry.program));
      if (!found.isEmpty()) {
        return found;
      }
    }
  }
  return {};
}

bool HostLauncher::HasSettingsProgram() { return !SettingsProgram().isEmpty(); }

bool HostLauncher::StartCommandLine(const QString &commandLine) {
  const QString line = commandLine.trimmed();
  const auto blank = line.indexOf(QLatin1Char(' '));
  const QString first = blank < 0 ? line : line.left(blank);
  if (IsProgram(first, windowsFolder_, QStringLiteral("explorer.exe"))) {
    return OpenFolder(blank < 0 ? QString() : line.mid(blank + 1));
  }
  if (IsProgram(first, windowsFolder_, QStringLiteral("rundll32.exe"))) {
    return Start(SettingsProgram(), {});
  }
  QStringList words = SplitCommandLine(line);
  if (words.isEmpty()) {
    return false;
  }
  for (QString &word : words) {
    if (IsWindowsPath(word)) {
      word = drives_.ToHost(word).value_or(word);
    }
  }
  const QString program = words.takeFirst();
  if (program.contains(QLatin1Char('/'))) {
    // Absolute, so a name like "-x" stays a program name.
    return Start(QDir::current().absoluteFilePath(program), words);
  }
  return Start(QStandardPaths::findExecutable(program), words);
}

void HostLauncher::StartScreenSaver() {
  Start(QStandardPaths::findExecutable(QStringLiteral("xdg-screensaver")),
        {QStringLiteral("activate")});
}

} // namespace platform::host
