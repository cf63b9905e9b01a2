// A bank picture that cannot be drawn: drawn when first needed as every picture is, and its failure
// offered once as the theme's bug, after the paint that found it, however often it is painted.

#include "assets/picture_array.h"
#include "tests/support/toolkit_driver.h"
#include "tests/windows/main/main_bar_fixture.h"

#include <QCoreApplication>

#include <stdexcept>

namespace {

class PictureFailure : public MainBarTest {
protected:
  // The bar painted as the desktop paints it, then the turn of the event loop after the paint.
  void PaintBar() {
    tk::test::Grab(bar);
    QCoreApplication::processEvents();
  }

  int drawings = 0;
  const PictureArray broken{"bank", "Broken", 2, QSize(20, 20), [this](int, QSize) -> QImage {
                              ++drawings;
                              throw std::runtime_error("the picture cannot be drawn");
                            }};
};

TEST_F(PictureFailure, IsOfferedOnceAsTheThemesBugAfterThePaintThatFoundIt) {
  Start();
  bar.PictureExit.setPicture(broken.at(0));
  bar.PictureHide.setPicture(broken.at(1));
  EXPECT_EQ(drawings, 0) << "drawn before it was needed";
  messages.Answer(MessageReply::Cancel); // no bug report

  PaintBar();
  PaintBar();

  EXPECT_GT(drawings, 0);
  ASSERT_EQ(messages.shown.size(), 1u) << "two pictures failed in one paint: one offer";
  EXPECT_EQ(messages.shown[0].key, "Pexolar:Bug:ThemeCreate");
}

} // namespace
