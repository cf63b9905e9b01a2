#pragma once
// The one comparison of names "without regard to case": sorted lists order by it, and the
// program's completion and duplicate checks call the same functions so that all of them agree.

#include <QString>

namespace tk {

// The text with every letter folded to one case, for equality and prefix tests.
QString FoldCase(const QString &text);

// Negative, zero or positive as a is before, equal to or after b, letters compared without
// regard to case; ties between texts that differ only in case keep the plain code-point order
// out of the result (they compare equal). The same result as comparing FoldCase(a) with
// FoldCase(b) code point by code point, without making either while both are plain ASCII.
int CompareIgnoringCase(const QString &a, const QString &b);

// Whether FoldCase(text) starts with FoldCase(prefix), likewise without the copies for ASCII.
bool StartsWithIgnoringCase(const QString &text, const QString &prefix);

} // namespace tk
