// The caret stops blinking once nothing was typed or clicked for a while, and blinks again at the
// next input: a box that holds the keyboard all day must not wake the program all day.

#include "toolkit/caret_rest.h"

#include <QGuiApplication>
#include <QLineEdit>
#include <QStyleHints>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

int FlashTime() { return QGuiApplication::styleHints()->cursorFlashTime(); }

TEST(CaretRest, StopsTheBlinkWithoutInputAndBlinksAgainAtTheNextKey) {
  const int desktop = FlashTime();
  ASSERT_NE(desktop, 0);
  QLineEdit box;
  box.show();
  {
    const tk::CaretRest rest(50ms);
    EXPECT_EQ(FlashTime(), desktop); // typing just now: the caret blinks
    EXPECT_TRUE(QTest::qWaitFor([] { return FlashTime() == 0; }, 2000)) << "the caret never rested";
    QTest::keyClick(&box, Qt::Key_A);
    EXPECT_EQ(FlashTime(), desktop);
    EXPECT_TRUE(QTest::qWaitFor([] { return FlashTime() == 0; }, 2000)) << "it rests again";
  }
  EXPECT_EQ(FlashTime(), desktop); // gone, it leaves the desktop's blink
}

} // namespace
