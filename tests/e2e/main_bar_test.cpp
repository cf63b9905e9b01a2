#include "tests/e2e/bar_session.h"
#include "tests/e2e/saved_data.h"
#include "tests/e2e/screen_pixels.h"

namespace e2e {
namespace {

class MainBarPosition : public BarTest {};

TEST_F(MainBarPosition, ShowsWhereItWasSavedAndKeepsThePlaceAtClose) {
  // Not the centre of the screen nor the origin: neither default can pass for it.
  constexpr int TopTwips = 1200, LeftTwips = 4800;
  const QByteArray saved = FixedSetFile(TopTwips, LeftTwips, -1);
  WriteFile(FixedDataFolder() + "/Set.Tolvane", saved);

  const auto [run, bar] = StartToBar();

  EXPECT_EQ(bar.geometry.topLeft(), QPoint(LeftTwips / TwipsPerPixel, TopTwips / TwipsPerPixel));
  ExitByClose(*run);
  EXPECT_EQ(ReadFile(FixedDataFolder() + "/Set.Tolvane"), saved);
}

// Saved on a larger monitor: 30000 twips is 2500 pixels, beyond this 1280 x 1024 screen. The bar
// opens against its right and bottom edges, and the exit keeps it there.
TEST_F(MainBarPosition, APositionBeyondTheScreenOpensTheBarWhollyInsideIt) {
  QDir().mkpath(FixedDataFolder());
  QFile set(FixedDataFolder() + "/Set.Tolvane");
  ASSERT_TRUE(set.open(QIODevice::WriteOnly));
  set.write(FixedSetFile(30000, 30000, -1));
  set.close();

  const auto [run, bar] = StartToBar();

  const QRect screen(0, 0, 1280, 1024);
  EXPECT_TRUE(screen.contains(bar.geometry))
      << "the bar is at " << bar.geometry.x() << ", " << bar.geometry.y();
  EXPECT_EQ(bar.geometry.right(), screen.right());
  EXPECT_EQ(bar.geometry.bottom(), screen.bottom());
  ExitByClose(*run);
  EXPECT_EQ(
      ReadFile(FixedDataFolder() + "/Set.Tolvane"),
      FixedSetFile(bar.geometry.top() * TwipsPerPixel, bar.geometry.left() * TwipsPerPixel, -1));
}

class MainBarHover : public BarTest {
protected:
  // What the area shows once it no longer changes; nullopt when the display cannot be read.
  std::optional<QImage> Settled(const QRect &area) {
    std::optional<QImage> last;
    std::optional<QImage> now = ScreenPicture(desktop().Display(), area);
    WaitUntil(
        [&] {
          last = now;
          now = ScreenPicture(desktop().Display(), area);
          return now == last;
        },
        3000, 300);
    return now;
  }
};

// The pointer's coming over the bar wakes the hover poll on the real display: the button under
// it shows its pressed-looking face, which goes once the pointer has left the bar.
TEST_F(MainBarHover, AButtonShowsItsHoverFaceWhileThePointerIsOnIt) {
  const auto [run, bar] = StartToBar();
  // The help button PictureHelp, inside PictureBackMain at 600.
  const QRect help(bar.geometry.topLeft() +
                       QPoint((600 + 3840) / TwipsPerPixel, 30 / TwipsPerPixel),
                   QSize(235 / TwipsPerPixel, 235 / TwipsPerPixel));
  const int below = bar.geometry.bottom() + 200;
  const QPoint away(bar.geometry.center().x(), below < 1024 ? below : bar.geometry.top() - 200);

  desktop().MovePointer(away);
  const std::optional<QImage> plain = Settled(help);
  ASSERT_TRUE(plain.has_value()) << "the screen cannot be read";
  desktop().MovePointer(help.center());
  EXPECT_TRUE(WaitUntil([&] { return ScreenPicture(desktop().Display(), help) != plain; }, 3000))
      << "no hover face";
  desktop().MovePointer(away);
  EXPECT_TRUE(WaitUntil([&] { return ScreenPicture(desktop().Display(), help) == plain; }, 3000))
      << "the hover face stayed";
  ExitByButton(*run);
}

} // namespace
} // namespace e2e
