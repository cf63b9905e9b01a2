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

// Started programs work here unless they are named by their path.
QString HomeFolder() { return QDir::homePath(); }

bool Start(const QString &program, const QStringList &arguments, const QString &folder) {
  return !program.isEmpty() && QProcess::startDetached(program, arguments, folder);
}

// A program named by its path works in its own folder, one found on the search path in the home
// folder.
bool StartProgram(const QString &program, const QStringList &arguments, bool namedByPath) {
  return Start(program, arguments, namedByPath ? QFileInfo(program).absolutePath() : HomeFolder());
}

// What the opener's exit status says (its own codes: 2 no such file, 3 no program for it).
int OpenerResult(int exitCode, QProcess::ExitStatus status) {
  if (status != QProcess::NormalExit) {
    return Launcher::OpenFailed;
  }
  switch (exitCode) {
  case 2:
    return Launcher::FileNotFound;
  case 3:
    return Launcher::NoAssociation;
  default:
    return Launcher::OpenFailed;
  }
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
    : drives_(drives), windowsFolder_(std::move(windowsFolder)),
      report_(std::make_shared<OpenerFailureReport>()) {
  while (windowsFolder_.endsWith(QLatin1Char('\\'))) {
    windowsFolder_.chop(1);
  }
}

// An opener that ends after the launcher reports to no one.
HostLauncher::~HostLauncher() { *report_ = nullptr; }

void HostLauncher::ReportOpenerFailures(OpenerFailureReport report) {
  *report_ = std::move(report);
}

bool HostLauncher::StartOpener(const QString &opened, const QString &target) {
  const QString program = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
  if (program.isEmpty()) {
    return false;
  }
  // The opener may run as long as the program it hands the target to, so it is watched, not
  // waited for. It writes its complaints where Pexolar writes its own, and is left to run on when
  // Pexolar ends first.
  auto *opener = new QProcess;
  opener->setProgram(program);
  opener->setArguments({opened});
  opener->setWorkingDirectory(HomeFolder());
  opener->setProcessChannelMode(QProcess::ForwardedChannels);
  opener->setStandardInputFile(QProcess::nullDevice());
  opener->start();
  if (!opener->waitForStarted()) {
    delete opener;
    return false;
  }
  QObject::connect(opener, &QProcess::finished, opener,
                   [opener, target, report = report_](int exitCode, QProcess::ExitStatus status) {
                     opener->deleteLater();
                     if ((status != QProcess::NormalExit || exitCode != 0) && *report) {
                       (*report)(target, OpenerResult(exitCode, status));
                     }
                   });
  return true;
}

int HostLauncher::OpenHostPath(const QString &hostPath, const QString &target,
                               const QString &programFolder) {
  const QFileInfo info(hostPath);
  if (!info.exists()) {
    return FileNotFound;
  }
  // An absolute path: neither the program nor xdg-open can take it for an option.
  if (IsProgramFile(info)) {
    return Start(info.absoluteFilePath(), {}, programFolder) ? Opened : AccessDenied;
  }
  return StartOpener(info.absoluteFilePath(), target) ? Opened : NoAssociation;
}

int HostLauncher::ShellOpen(const QString &target) {
  if (IsWindowsPath(target) || target.startsWith(QLatin1Char('/'))) {
    const std::optional<QString> host = drives_.ToHost(target);
    return host ? OpenHostPath(*host, target, QFileInfo(*host).absolutePath()) : FileNotFound;
  }
  if (IsUrl(target)) {
    const bool mail = target.startsWith(QLatin1String("mailto:"), Qt::CaseInsensitive);
    return StartOpener(mail ? MailUrl(target) : target, target) ? Opened : NoAssociation;
  }
  if (target.isEmpty()) {
    return FileNotFound;
  }
  // A program by its name, as a shell finds it; else a name in the current folder.
  if (!target.contains(QLatin1Char('/'))) {
    const QString found = QStandardPaths::findExecutable(target);
    if (!found.isEmpty()) {
      return OpenHostPath(found, target, HomeFolder());
    }
  }
  const QString here = QDir::current().absoluteFilePath(target);
  return OpenHostPath(here, target, QFileInfo(here).absolutePath());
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
  const QString opened = QFileInfo(*host).absoluteFilePath();
  return StartOpener(opened, unquoted.isEmpty() ? opened : unquoted);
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
    return StartProgram(SettingsProgram(), {}, false);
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
    return StartProgram(QDir::current().absoluteFilePath(program), words, true);
  }
  return StartProgram(QStandardPaths::findExecutable(program), words, false);
}

void HostLauncher::StartScreenSaver() {
  StartProgram(QStandardPaths::findExecutable(QStringLiteral("xdg-screensaver")),
               {QStringLiteral("activate")}, false);
}

} // namespace platform::host
