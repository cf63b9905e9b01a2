#pragma once
// Reads desktop entries back the way a desktop does, independently of the code that writes them.

#include <QFile>
#include <QMap>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

#include <optional>

// The keys of the "[Desktop Entry]" group with string escapes (\s \n \t \r \\) undone.
inline QMap<QString, QString> ReadDesktopEntry(const QString &hostPath) {
  QFile file(hostPath);
  QMap<QString, QString> keys;
  if (!file.open(QIODevice::ReadOnly)) {
    return keys;
  }
  const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
  if (lines.value(0) != QLatin1String("[Desktop Entry]")) {
    return keys;
  }
  for (const QString &line : lines.mid(1)) {
    const auto equals = line.indexOf(QLatin1Char('='));
    if (equals <= 0) {
      continue;
    }
    QString value;
    const QString raw = line.mid(equals + 1);
    for (qsizetype i = 0; i < raw.size(); ++i) {
      if (raw[i] == QLatin1Char('\\') && i + 1 < raw.size()) {
        const QChar next = raw[++i];
        value += next == QLatin1Char('s')   ? QChar(' ')
                 : next == QLatin1Char('n') ? QChar('\n')
                 : next == QLatin1Char('t') ? QChar('\t')
                 : next == QLatin1Char('r') ? QChar('\r')
                                            : next;
      } else {
        value += raw[i];
      }
    }
    keys[line.left(equals)] = value;
  }
  return keys;
}

// Splits an Exec value into its arguments: blanks separate, double quotes group, and inside
// quotes a backslash takes the next character literally (and must stand before "`" and "$"); "%%"
// is a percent sign. nullopt when the value breaks the rules (an open quote, a reserved character
// outside quotes).
inline std::optional<QStringList> SplitExec(const QString &exec) {
  QStringList args;
  QString arg;
  bool inArg = false;
  for (qsizetype i = 0; i < exec.size(); ++i) {
    const QChar c = exec[i];
    if (c == QLatin1Char('"')) {
      inArg = true;
      for (++i; i < exec.size() && exec[i] != QLatin1Char('"'); ++i) {
        if (exec[i] == QLatin1Char('\\') && i + 1 < exec.size()) {
          ++i;
        } else if (exec[i] == QLatin1Char('`') || exec[i] == QLatin1Char('$')) {
          return std::nullopt; // must be escaped inside quotes
        }
        arg += exec[i];
      }
      if (i == exec.size()) {
        return std::nullopt;
      }
    } else if (c == QLatin1Char(' ')) {
      if (inArg) {
        args << arg;
      }
      arg.clear();
      inArg = false;
    } else if (QStringLiteral("\t\n'\\><~|&;$*?#()`").contains(c)) {
      return std::nullopt;
    } else {
      arg += c;
      inArg = true;
    }
  }
  if (inArg) {
    args << arg;
  }
  for (QString &each : args) {
    each.replace(QStringLiteral("%%"), QStringLiteral("%"));
  }
  return args;
}

// What the desktop's own checker, desktop-file-validate (desktop-file-utils, which ./dev installs),
// finds wrong with the entry: its errors, empty when there are none; nullopt when the checker is
// not installed. Hints and warnings about style are no errors.
inline std::optional<QString> DesktopEntryErrors(const QString &hostPath) {
  const QString validator = QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
  if (validator.isEmpty()) {
    return std::nullopt;
  }
  QProcess check;
  check.start(validator, {hostPath});
  check.waitForFinished();
  QStringList errors;
  for (const QString &line : QString::fromUtf8(check.readAllStandardOutput()).split('\n')) {
    if (line.contains(QLatin1String("error:"))) {
      errors << line;
    }
  }
  if (check.exitStatus() != QProcess::NormalExit || (check.exitCode() != 0 && errors.isEmpty())) {
    errors << QStringLiteral("desktop-file-validate failed: ") +
                  QString::fromUtf8(check.readAllStandardError());
  }
  return errors.join(QLatin1Char('\n'));
}
