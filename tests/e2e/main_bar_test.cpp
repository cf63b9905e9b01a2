#include "tests/e2e/bar_session.h"
#include "tests/e2e/saved_data.h"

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

} // namespace
} // namespace e2e
