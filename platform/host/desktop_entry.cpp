/*
 * Builds and reads freedesktop desktop entries. DesktopEntry writes the [Desktop Entry] group with
 * each value escaped by EscapeString, DesktopEntryValue finds a key in that group and undoes the
 * escaping with UnescapeString, and ExecValue quotes an argument list for an Exec key.
 */
#include "platform/host/desktop_entry.h"

namespace platform::host {

namespace {

QString EscapeString(const QString &value) {
  QString escaped;
  for (qsizetype i = 0; i < value.size(); ++i) {
    const QChar c = value[i];
    if (c == QLatin1Char('\\')) {
      escaped += QLatin1String("\\\\");
    } else if (c == QLatin1Char('\n')) {
      escaped += QLatin1String("\\n");
    } else if (c == QLatin1Char('\r')) {
      escaped += QLatin1String("\\r");
    } else if (c == QLatin1Char('\t')) {
      escaped += QLatin1String("\\t");
    } else if (c == QLatin1Char(' ') && i == 0) {
      escaped += QLatin1String("\\s"); // a leading blank would be taken for the separator's
    } else {
      escaped += c;
    }
  }
  return escaped;
}

QString UnescapeString(const QString &value) {
  QString plain;
  for (qsizetype i = 0; i < value.size(); ++i) {
    // A lone trailing backslash is kept as it stands.
    if (value[i] != QLatin1Char('\\') || i + 1 == value.size()) {
      plain += value[i];
      continue;
    }
    const QChar next = value[++i];
    if (next == QLatin1Char('s')) {
      plain += QLatin1Char(' ');
    } else if (next == QLatin1Char('n')) {
      plain += QLatin1Char('\n');
    } else if (next == QLatin1Char('r')) {
      plain += QLatin1Char('\r');
    } else if (next == QLatin1Char('t')) {
      plain += QLatin1Char('\t');
    } else {
      // An unknown escape keeps the character after the backslash, so a doubled backslash gives
      // one backslash and "\x" gives "x".
      plain += next;
    }
  }
  return plain;
}

} // namespace

QString ExecValue(const QStringList &argv) {
  QStringList quoted;
  for (const QString &arg : argv) {
    QString inner;
    for (const QChar c : arg) {
      if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') ||
          c == QLatin1Char('\\')) {
        // Inside the double quotes these four characters take a backslash, while a percent is
        // doubled instead, so the argument a"b%c becomes "a\"b%%c".
        inner += QLatin1Char('\\');
      }
      inner += c == QLatin1Char('%') ? QStringLiteral("%%") : QString(c);
    }
    quoted << QLatin1Char('"') + inner + QLatin1Char('"');
  }
  return quoted.join(QLatin1Char(' '));
}

QByteArray DesktopEntry(const DesktopKeys &keys) {
  QString text = QStringLiteral("[Desktop Entry]\n");
  // Keys are written as given, without escaping, in the order of keys; a duplicate key is written
  // twice, and DesktopEntryValue then returns the first.
  for (const auto &[key, value] : keys) {
    text += key + QLatin1Char('=') + EscapeString(value) + QLatin1Char('\n');
  }
  return text.toUtf8();
}

std::optional<QString> DesktopEntryValue(const QByteArray &entry, const QString &key) {
  bool inGroup = false;
  for (const QString &line : QString::fromUtf8(entry).split(QLatin1Char('\n'))) {
    const QString trimmed = line.trimmed();
    // A group header sets or clears inGroup, so keys count only until the next header other than
    // [Desktop Entry].
    if (trimmed.startsWith(QLatin1Char('['))) {
      inGroup = trimmed == QLatin1String("[Desktop Entry]");
      continue;
    }
    const auto equals = line.indexOf(QLatin1Char('='));
    // Blanks around the key are ignored, and the first matching line wins; a line without "=" or
    // with "=" first is skipped.
    if (inGroup && equals > 0 && line.left(equals).trimmed() == key) {
      QString value = line.mid(equals + 1);
      // Only the leading blanks and tabs go and trailing ones stay; a leading blank written as \s
      // survives, since unescaping comes after.
      while (value.startsWith(QLatin1Char(' ')) || value.startsWith(QLatin1Char('\t'))) {
        value.remove(0, 1);
      }
      return UnescapeString(value);
    }
  }
  return std::nullopt;
}

} // namespace platform::host
