#pragma once
// Lets GoogleTest print Qt strings readably in failure messages (QStringList prints as a list of
// these), and file contents as their text with the line ends shown.

#include <QByteArray>
#include <QString>

#include <ostream>

inline void PrintTo(const QString &text, std::ostream *out) {
  *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QByteArray &bytes, std::ostream *out) {
  QByteArray shown = bytes;
  shown.replace("\r", "\\r").replace("\n", "\\n");
  *out << '"' << shown.toStdString() << '"';
}
