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

} // namespace
} // namespace e2e
