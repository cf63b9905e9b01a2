#include "toolkit/detail/wildcard.h"

namespace tk {

namespace {

bool SameIgnoringCase(QChar a, QChar b) { return a == b || a.toCaseFolded() == b.toCaseFolded(); }

} // namespace

bool MatchesWildcard(QStringView pattern, QStringView name) {
  if (pattern == QLatin1String("*.*")) {
    return true;
  }
  // Greedy with one step back: on a mismatch, the last "*" takes one more character.
  qsizetype p = 0, n = 0, starP = -1, starN = 0;
  while (n < name.size()) {
    if (p < pattern.size() && pattern[p] == QLatin1Char('*')) {
      starP = p++;
      starN = n;
    } else if (p < pattern.size() &&
               (pattern[p] == QLatin1Char('?') || SameIgnoringCase(pattern[p], name[n]))) {
      ++p;
      ++n;
    } else if (starP >= 0) {
      p = starP + 1;
      n = ++starN;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == QLatin1Char('*')) {
    ++p;
  }
  return p == pattern.size();
}

} // namespace tk
