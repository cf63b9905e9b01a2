// A bank array draws its pictures once, on first use, and never hands out a half-built array.

#include "assets/picture_array.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

TEST(PictureArray, DrawsEveryPictureOnceOnFirstRead) {
  int drawings = 0;
  const PictureArray array("bank", "Array", 3, QSize(4, 2), [&drawings](int, QSize size) {
    ++drawings;
    return QImage(size, QImage::Format_ARGB32_Premultiplied);
  });
  EXPECT_EQ(drawings, 0) << "drawn before it was read";
  const tk::Picture &first = array.at(1);
  EXPECT_EQ(drawings, 3);
  EXPECT_EQ(&array.at(1), &first);
  EXPECT_EQ(array.at(2).width(), 4);
  EXPECT_EQ(drawings, 3) << "drawn again";
}

TEST(PictureArray, AFailedDrawingLeavesNothingHalfBuilt) {
  bool failNext = true;
  const PictureArray array("bank", "Array", 3, QSize(2, 2), [&failNext](int index, QSize size) {
    if (index == 2 && failNext) {
      failNext = false;
      throw std::runtime_error("drawing failed");
    }
    return QImage(size, QImage::Format_ARGB32_Premultiplied);
  });
  EXPECT_THROW(array.at(0), std::runtime_error);
  for (int i = 0; i < 3; ++i) {
    ASSERT_FALSE(array.at(i).isNull()) << i;
    EXPECT_EQ(array.at(i).width(), 2) << i;
  }
}

} // namespace
