// A bank picture is drawn once, the first time its pixels are needed, and is never half made.

#include "assets/picture_array.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// The drawing records each index it is asked for and fills the picture with a red equal to that
// index, so a pixel read back tells which drawing made it.
TEST(PictureArray, DrawsEachPictureOnceWhenItsPixelsAreFirstNeeded) {
  std::vector<int> drawn;
  const PictureArray array("bank", "Array", 3, QSize(4, 2), [&drawn](int index, QSize size) {
    drawn.push_back(index);
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(index, 0, 0));
    return image;
  });
  // Width and height come from the size the array was made with, so at() and the size alone draw
  // nothing.
  const tk::Picture &first = array.at(1);
  EXPECT_EQ(first.width(), 4);
  EXPECT_EQ(first.height(), 2);
  EXPECT_TRUE(drawn.empty()) << "drawn before its pixels were needed";

  // Reading the pixels is what makes index 1 be drawn, once.
  EXPECT_EQ(first.image().pixelColor(0, 0), QColor(1, 0, 0));
  EXPECT_EQ(drawn, std::vector<int>{1});
  // The same address for the picture and for its image: at() hands back the one stored picture,
  // and a second image() does not draw again.
  EXPECT_EQ(&array.at(1), &first);
  EXPECT_EQ(array.at(1), first);
  EXPECT_EQ(&array.at(1).image(), &first.image());
  EXPECT_EQ(array.at(2).image().pixelColor(0, 0), QColor(2, 0, 0));
  EXPECT_EQ(drawn, (std::vector<int>{1, 2})) << "drawn again, or more than was needed";
  EXPECT_FALSE(array.at(2) == first);
}

TEST(PictureArray, AFailedDrawingLeavesNothingHalfMade) {
  bool failNext = true;
  const PictureArray array("bank", "Array", 3, QSize(2, 2), [&failNext](int index, QSize size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    if (index == 2 && failNext) {
      failNext = false;
      throw std::runtime_error("drawing failed");
    }
    image.fill(Qt::red);
    return image;
  });
  const QImage &before = array.at(0).image();
  // The drawing's exception does not reach the caller here: image() gives a null image and the
  // picture stays undrawn, so the next read draws it again and succeeds.
  EXPECT_TRUE(array.at(2).image().isNull());
  EXPECT_EQ(&array.at(0).image(), &before) << "a failed drawing touched another picture";
  const QImage &after = array.at(2).image();
  ASSERT_EQ(after.size(), QSize(2, 2));
  EXPECT_EQ(after.pixelColor(1, 1), QColor(Qt::red));
  EXPECT_EQ(&array.at(2).image(), &after);
}

TEST(PictureArray, AnIndexOutsideTheArrayIsRefusedAtOnce) {
  const PictureArray array("bank", "Array", 3, QSize(2, 2),
                           [](int, QSize size) { return QImage(size, QImage::Format_RGB32); });
  // -1 and the count 3 are the first indexes past each end; both must throw std::out_of_range.
  for (const int outside : {-1, 3}) {
    EXPECT_THROW(array.at(outside), std::out_of_range) << outside;
  }
}

} // namespace
