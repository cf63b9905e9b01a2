#pragma once
// The Launch Names of the benchmarks' full lists.

#include <QString>

namespace bench {

constexpr int kItems = 10000;

// Names as users give them: mixed case, so the sorting folds case on every comparison.
inline QString NameOf(int i) {
  static const char *const kStems[] = {"Report", "notes", "TOOL", "Photo", "mail", "Zip"};
  return QStringLiteral("%1 %2").arg(QLatin1String(kStems[i % 6])).arg(i, 5, 10, QLatin1Char('0'));
}

} // namespace bench
