// The one comparison "without regard to case" that sorted lists, completion and duplicate checks
// share: whatever shortcut it takes, it answers as comparing the full case folds does.

#include "toolkit/text_compare.h"

#include <gtest/gtest.h>

namespace {

struct CompareCase {
  const char *a;
  const char *b;
  int sign;
};

int Sign(int value) { return (value > 0) - (value < 0); }

// What the comparison must agree with: both texts folded whole, compared code unit by code unit.
int FullFoldSign(const QString &a, const QString &b) {
  return Sign(QString::compare(a.toCaseFolded(), b.toCaseFolded(), Qt::CaseSensitive));
}

class CompareIgnoringCase : public ::testing::TestWithParam<CompareCase> {};

TEST_P(CompareIgnoringCase, AgreesWithTheFullCaseFold) {
  const QString a = QString::fromUtf8(GetParam().a);
  const QString b = QString::fromUtf8(GetParam().b);
  EXPECT_EQ(Sign(tk::CompareIgnoringCase(a, b)), GetParam().sign);
  EXPECT_EQ(Sign(tk::CompareIgnoringCase(b, a)), -GetParam().sign);
  EXPECT_EQ(FullFoldSign(a, b), GetParam().sign) << "the table itself is wrong";
  EXPECT_EQ(tk::FoldCase(a) == tk::FoldCase(b), GetParam().sign == 0);
  for (const QString &prefix : {a, a.left(a.size() / 2)}) {
    EXPECT_EQ(tk::StartsWithIgnoringCase(b, prefix),
              b.toCaseFolded().startsWith(prefix.toCaseFolded()))
        << prefix.toStdString();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Ascii, CompareIgnoringCase,
    ::testing::Values(CompareCase{"A", "b", -1}, CompareCase{"b", "C", -1},
                      CompareCase{"Notepad", "notes", -1}, CompareCase{"abc", "ABC", 0},
                      CompareCase{"ab", "abc", -1}, CompareCase{"", "a", -1},
                      CompareCase{"", "", 0},
                      // Signs between the capitals and the small letters sort before both.
                      CompareCase{"_", "A", -1}, CompareCase{"[x", "a", -1},
                      CompareCase{"Z", "`", 1}, CompareCase{"Tool 9", "TOOL 10", 1},
                      CompareCase{"report 01", "Report 01 ", -1}));

INSTANTIATE_TEST_SUITE_P(
    BeyondAscii, CompareIgnoringCase,
    ::testing::Values(CompareCase{"Ärger", "ärger", 0}, CompareCase{"Zebra", "Äpfel", -1},
                      // The fold keeps "ß": it maps one character to one.
                      CompareCase{"Straße", "STRASSE", 1}, CompareCase{"Maß", "Masse", 1},
                      CompareCase{"\u212A", "k", 0},     // Kelvin sign
                      CompareCase{"\u017Fun", "SUN", 0}, // long s
                      CompareCase{"cafe", "café", -1}, CompareCase{"CAFÉ", "café", 0},
                      CompareCase{"café", "cafz", 1}, CompareCase{"Ωmega", "ωMEGA", 0},
                      CompareCase{"a\U0001F600", "A\U0001F600", 0},
                      CompareCase{"a\U0001F600", "a\uFFFF", -1}, // code units, not points
                      CompareCase{"x\u00DF", "xss", 1}, CompareCase{"x\u00DF", "xs", 1}));

TEST(CompareIgnoringCaseEveryAsciiPair, AgreesWithTheFullCaseFold) {
  for (char16_t x = 0; x < 0x80; ++x) {
    for (char16_t y = 0; y < 0x80; ++y) {
      const QString a = QStringLiteral("k") + QChar(x);
      const QString b = QStringLiteral("K") + QChar(y);
      ASSERT_EQ(Sign(tk::CompareIgnoringCase(a, b)), FullFoldSign(a, b))
          << int(x) << " against " << int(y);
      ASSERT_EQ(tk::StartsWithIgnoringCase(a, b.left(2)),
                a.toCaseFolded().startsWith(b.toCaseFolded()))
          << int(x) << " against " << int(y);
    }
  }
}

} // namespace
