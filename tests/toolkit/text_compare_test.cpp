// The one comparison "without regard to case" that sorted lists, completion and duplicate checks
// share.

#include "toolkit/text_compare.h"

#include <gtest/gtest.h>

namespace {

struct CompareCase {
  const char *a;
  const char *b;
  int sign;
};

class CompareIgnoringCase : public ::testing::TestWithParam<CompareCase> {};

int Sign(int value) { return (value > 0) - (value < 0); }

TEST_P(CompareIgnoringCase, OrdersLettersWhateverTheirCase) {
  const QString a = QString::fromUtf8(GetParam().a);
  const QString b = QString::fromUtf8(GetParam().b);
  EXPECT_EQ(Sign(tk::CompareIgnoringCase(a, b)), GetParam().sign);
  EXPECT_EQ(Sign(tk::CompareIgnoringCase(b, a)), -GetParam().sign);
  EXPECT_EQ(tk::FoldCase(a) == tk::FoldCase(b), GetParam().sign == 0);
}

INSTANTIATE_TEST_SUITE_P(Pairs, CompareIgnoringCase,
                         ::testing::Values(CompareCase{"A", "b", -1}, CompareCase{"b", "C", -1},
                                           CompareCase{"Notepad", "notes", -1},
                                           CompareCase{"abc", "ABC", 0},
                                           CompareCase{"Ärger", "ärger", 0},
                                           CompareCase{"ab", "abc", -1}, CompareCase{"", "a", -1}));

} // namespace
