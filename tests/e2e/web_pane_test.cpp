/*
 * Runs the program to its bar and checks two things. Each button of the bar must show more than
 * one colour on screen. A web page added through the web pane must end up in ListWeb.Tolvane, with
 * the web index in COMData.Tolvane at 0.
 */
#include "tests/e2e/bar_session.h"
#include "tests/e2e/saved_data.h"
#include "tests/e2e/screen_pixels.h"

namespace e2e {
namespace {

// The bar's buttons, in twips inside PictureBackMain, which starts at 600 in the bar.
struct Button {
  const char *name;
  int left, top, size;
};
constexpr int BackMainLeft = 600;
const Button kButtons[] = {
    {"PictureMenu(0)", 2040, 30, 235}, {"PictureMenu(1)", 2400, 30, 235},
    {"PictureMenu(2)", 2760, 30, 235}, {"PictureMenu(3)", 3120, 30, 235},
    {"PictureMenu(4)", 3480, 30, 235}, {"PictureHelp", 3840, 30, 235},
    {"PictureWeb", 4200, 30, 235},     {"PictureShowQuick", 4615, 90, 120},
    {"PictureHide", 4920, 30, 235},    {"PictureExit", 5280, 30, 235},
};

// Offsets each button from the bar's top left by PictureBackMain's 600 twips plus its own left,
// dividing each value by TwipsPerPixel; the integer division rounds position and size down
// separately.
QRect ScreenRect(const Window &bar, const Button &b) {
  return {bar.geometry.topLeft() +
              QPoint((BackMainLeft + b.left) / TwipsPerPixel, b.top / TwipsPerPixel),
          QSize(b.size / TwipsPerPixel, b.size / TwipsPerPixel)};
}

class WebPane : public BarTest {};

TEST_F(WebPane, EveryButtonOfTheBarShowsAFace) {
  const auto [run, bar] = StartToBar();

  for (const Button &button : kButtons) {
    SCOPED_TRACE(button.name);
    std::optional<int> values;
    // A face is a picture: one pixel value over the whole button is a blank or a plain fill.
    WaitUntil(
        [&] {
          // The wait gives the bar time to paint; its result is unused because the checks below
          // report the last reading.
          values = DistinctPixelValues(desktop().Display(), ScreenRect(bar, button));
          return values.value_or(0) > 1;
        },
        3000);
    ASSERT_TRUE(values.has_value()) << "the screen cannot be read";
    EXPECT_GT(*values, 1);
  }
  ExitByButton(*run);
}

TEST_F(WebPane, AddsTheTypedAddressToTheWebList) {
  const auto [run, narrow] = StartToBar();

  ASSERT_TRUE(AddWebPage(narrow, "https://example.org/docs", "Docs").has_value())
      << "the web pane did not open";
  ExitByButton(*run);

  EXPECT_EQ(ReadFile(FixedDataFolder() + "/ListWeb.Tolvane"),
            CrLfLines({R"("Docs","https://example.org/docs")"}));
  EXPECT_EQ(ReadFile(FixedDataFolder() + "/COMData.Tolvane"), CrLfLines({"2", "-1", "0"}));
}

} // namespace
} // namespace e2e
