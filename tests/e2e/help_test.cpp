#include "core/build_settings.h"
#include "tests/e2e/bar_session.h"
#include "tests/e2e/screen_pixels.h"

namespace e2e {
namespace {

// The bar's "?" button, inside PictureBackMain at 600.
constexpr int HelpButtonLeft = 600 + 3840, HelpButtonTop = 30, HelpButtonSize = 235;

// The help window (5400 x 8652 twips): the first topic in the topic list (at 240, 840), the
// "a.Help" link on the start page (at 1560, 1440), the part of the page above the start page that
// the topic text covers once a topic is chosen, and a point of its bare left edge.
constexpr int IntroductionX = 240 + 120 + 240, IntroductionY = 840 + 120 + 96;
constexpr int OnlineLeft = 1560 + 1680, OnlineTop = 1440 + 3600, OnlineWidth = 1092,
              OnlineHeight = 360;
constexpr int TextAreaLeft = 1560 + 48, TextAreaTop = 480 + 48, TextAreaRight = 5172 - 48,
              TextAreaBottom = 1440 - 48;
constexpr int EdgeX = 120, EdgeY = 4000;

class Help : public BarTest {
protected:
  void PressHelpButton(const Window &bar) {
    desktop().ClickControl(bar, HelpButtonLeft, HelpButtonTop, HelpButtonSize, HelpButtonSize);
  }

  std::optional<int> TextAreaPixels(const Window &help) {
    const QRect area(help.geometry.topLeft() + QPoint(TextAreaLeft, TextAreaTop) / TwipsPerPixel,
                     help.geometry.topLeft() +
                         QPoint(TextAreaRight, TextAreaBottom) / TwipsPerPixel);
    return DistinctPixelValues(desktop().Display(), area);
  }
};

TEST_F(Help, ShowsChoosesATopicOpensOnlineHelpAndComesBackWhereItWasLeft) {
  const auto [run, bar] = StartToBar();
  // Centred on the 1280 x 1024 screen: (15360 - 5400) / 2 and (12288 - 8652) / 2 twips.
  const QPoint centred(4980 / TwipsPerPixel, (1818 + TwipsPerPixel / 2) / TwipsPerPixel);

  PressHelpButton(bar);
  const Window first = run->Help();
  EXPECT_EQ(first.geometry.size(), QSize(450, 721));
  EXPECT_EQ(first.geometry.topLeft(), centred) << "centred at its first showing";

  {
    SCOPED_TRACE("choosing a topic shows its text");
    std::optional<int> before;
    ASSERT_TRUE(WaitUntil([&] { return (before = TextAreaPixels(first)).has_value(); }, 3000))
        << "the screen cannot be read";
    desktop().ClickAtTwips(first, IntroductionX, IntroductionY);
    std::optional<int> after;
    EXPECT_TRUE(
        WaitUntil([&] { return (after = TextAreaPixels(first)).value_or(0) > *before + 2; }, 5000))
        << "before " << *before << ", after " << after.value_or(-1);
  }

  // The window follows the mouse from the first move the program sees with the button down.
  desktop().DragAtTwips(first, EdgeX, EdgeY, QPoint(120, 60));
  std::optional<Window> moved;
  EXPECT_TRUE(WaitUntil(
      [&] {
        moved = desktop().Refresh(first);
        return moved && moved->geometry.x() > first.geometry.x() + 60 &&
               moved->geometry.y() > first.geometry.y() + 30;
      },
      5000))
      << "the window did not follow the drag by its edge";
  ASSERT_TRUE(moved.has_value());
  const QPoint dragged = moved->geometry.topLeft();

  PressHelpButton(bar);
  ASSERT_TRUE(run->WaitForNoWindow(Pexolar::IsHelp)) << "\"?\" did not close the window";
  PressHelpButton(bar);
  const Window second = run->Help();
  EXPECT_EQ(second.geometry.topLeft(), dragged) << "shown again where it was left";

  desktop().ClickControl(second, OnlineLeft, OnlineTop, OnlineWidth, OnlineHeight);
  EXPECT_TRUE(WaitUntil([&] { return !OpenerRecord().isEmpty(); }, 5000))
      << "nothing was opened; the program said:\n"
      << run->Output().toStdString();
  EXPECT_EQ(OpenerRecord(), QStringList{BuildSettings::HelpPage});
  EXPECT_TRUE(run->WaitForNoWindow(Pexolar::IsHelp)) << "the link left the window open";

  PressHelpButton(bar);
  EXPECT_EQ(run->Help().geometry.topLeft(), dragged);
  ExitByButton(*run);
}

} // namespace
} // namespace e2e
