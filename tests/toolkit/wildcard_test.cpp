// The file list's wildcards, against the regular expressions Qt makes of the same patterns: the
// matcher must answer as they do, letter case aside.

#include "toolkit/detail/wildcard.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

struct WildcardCase {
  const char *pattern;
  const char *name;
  bool matches;
};

class Wildcard : public ::testing::TestWithParam<WildcardCase> {};

// Each row is checked twice: against the matcher, and against the case-insensitive expression Qt
// builds from the same pattern, so a wrong row shows up as a table failure rather than a matcher
// failure.
TEST_P(Wildcard, MatchesAsTheEquivalentExpression) {
  const QString pattern = QString::fromUtf8(GetParam().pattern);
  const QString name = QString::fromUtf8(GetParam().name);
  EXPECT_EQ(tk::MatchesWildcard(pattern, name), GetParam().matches);
  // "*.*" is kept out of the cross-check because the table expects it to match names with no dot,
  // such as README, while the expression Qt builds from it needs a literal dot.
  if (pattern != QLatin1String("*.*")) {
    const QRegularExpression expression(QRegularExpression::wildcardToRegularExpression(pattern),
                                        QRegularExpression::CaseInsensitiveOption);
    EXPECT_EQ(expression.match(name).hasMatch(), GetParam().matches) << "the table is wrong";
  }
}

// Matching covers the whole name: "*.exe" refuses "setup.exe.bak", an empty pattern matches
// nothing, and "*" matches the empty name.
INSTANTIATE_TEST_SUITE_P(
    Patterns, Wildcard,
    ::testing::Values(WildcardCase{"*.exe", "setup.exe", true},
                      WildcardCase{"*.exe", "Tool.EXE", true}, WildcardCase{"*.exe", "exe", false},
                      WildcardCase{"*.exe", "setup.exe.bak", false},
                      WildcardCase{"*.exe", ".exe", true}, WildcardCase{"*.exe", "", false},
                      WildcardCase{"*.*", "README", true}, WildcardCase{"*.*", "a.b.c", true},
                      WildcardCase{"*", "", true}, WildcardCase{"", "a", false},
                      WildcardCase{"a?c", "abc", true}, WildcardCase{"a?c", "ac", false},
                      WildcardCase{"*a*b", "xxaYYb", true}, WildcardCase{"*a*b", "xxaYYbc", false},
                      WildcardCase{"*ab", "aab", true}, WildcardCase{"**x", "x", true},
                      WildcardCase{"ÄB*.TXT", "äbc.txt", true},
                      WildcardCase{"s*.exe", "Setup.exe", true}));

} // namespace
