#pragma once
// Lets GoogleTest print Qt strings readably in failure messages (QStringList prints as a list of
// these).

#include <QString>

#include <ostream>

inline void PrintTo(const QString &text, std::ostream *out) {
  *out << '"' << text.toStdString() << '"';
}
