// Control arrays with gaps, as the program numbers its controls.

#include "toolkit/toolkit.h"

#include <gtest/gtest.h>

namespace {

// Indexes 0 and 3 are loaded while 1 and 2 never are, so the array has gaps.
TEST(ControlArray, AddressesLoadedIndexesAndRefusesTheGaps) {
  tk::Form form;
  tk::ControlArray<tk::Label> LabelNoUse;
  LabelNoUse.Load(0, form, 0, 0, 1200, 240).setCaption(QStringLiteral("zero"));
  LabelNoUse.Load(3, form, 0, 240, 1200, 240).setCaption(QStringLiteral("three"));
  EXPECT_EQ(LabelNoUse[3].Caption(), QStringLiteral("three"));
  EXPECT_FALSE(LabelNoUse.Exists(1));
  EXPECT_THROW(LabelNoUse[1], std::out_of_range);
  // Loading an index that is already loaded throws rather than replacing the control.
  EXPECT_THROW(LabelNoUse.Load(3, form, 0, 0, 1, 1), std::logic_error);
  EXPECT_EQ(LabelNoUse.LBound(), 0);
  // UBound is the highest loaded index, 3, even though 1 and 2 are absent.
  EXPECT_EQ(LabelNoUse.UBound(), 3);
  QList<int> visited;
  // ForEach visits only the loaded indexes, in ascending order.
  LabelNoUse.ForEach([&](int index, tk::Label &) { visited << index; });
  EXPECT_EQ(visited, QList<int>({0, 3}));
}

} // namespace
