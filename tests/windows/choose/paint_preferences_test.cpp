// Painting the pane window's Preferences page: its colours, the swatches that show every theme's
// window colour in any theme, and Save's face by its Enabled state.

#include "tests/support/text_contrast.h"
#include "tests/support/toolkit_driver.h"
#include "tests/windows/choose/preferences_fixture.h"
#include "windows/choose/frm_choose.h"

#include <QWidget>

#include <ostream>

namespace {

using tk::RGB;

// Each case has the colours a theme should give, and whether a change is waiting, which decides
// Save's Enabled state before painting.
struct PaintCase {
  int t;
  tk::Color back, text, accent;
  bool changeWaiting; // Save enabled
};

// This names the case in gtest output, for example "theme 4, change waiting".
std::ostream &operator<<(std::ostream &out, const PaintCase &c) {
  return out << "theme " << c.t << (c.changeWaiting ? ", change waiting" : "");
}

class PreferencesPainting : public PreferencesTest,
                            public testing::WithParamInterface<PaintCase> {};

TEST_P(PreferencesPainting, GivesThePageItsColoursAndSaveTheFaceOfItsState) {
  const PaintCase &k = GetParam();
  OpenPane();
  // The fixture's default saved font is 8, so choosing 10 leaves a change waiting and enables
  // Save.
  if (k.changeWaiting)
    ChooseFont(10);
  const std::array<tk::Color, ThemeCount> windowColours = p.theme.ThemeBackColors;

  int t = k.t;
  ThemeCreate(p, t);
  ASSERT_TRUE(messages.shown.empty());
  const ThemeState &theme = p.theme;
  ASSERT_EQ(theme.ThemeColorBack, k.back);

  EXPECT_EQ(c().PictureTool.BackColor(), k.back);
  EXPECT_EQ(c().PictureHideTool.Picture(), frmBut::ImageMX(k.t));
  EXPECT_EQ(c().LineNoUse1.BorderColor(), k.text);
  EXPECT_EQ(c().LabelPref.ForeColor(), k.accent);
  EXPECT_EQ(c().LabelSavePref.ForeColor(), k.text);
  EXPECT_EQ(c().LabelOptionSave[0].ForeColor(), k.text);
  // Note 0 uses the text colour and note 1 uses the accent colour.
  EXPECT_EQ(c().LabelOptionSave[1].ForeColor(), k.accent);
  for (int n = 0; n < 2; ++n)
    EXPECT_EQ(c().FrameOptionSave[n].BackColor(), k.back);
  // Save's face follows its Enabled state: the neutral up face while a change waits, the disabled
  // face otherwise.
  EXPECT_EQ(c().ImageOptionSave.Picture(),
            k.changeWaiting ? theme.PicMidUp[ButtonNeutral] : theme.PicMidDisabled);
  EXPECT_EQ(c().ImageOptionSave.Enabled(), k.changeWaiting);

  std::vector<const tk::Control *> coloured{&c().FrameFont, &c().FrameQuick, &c().FrameTheme};
  c().CheckOptionMain.ForEach([&](int, tk::CheckBox &box) { coloured.push_back(&box); });
  for (auto *choices : {&c().RadioOptionFontSize, &c().OptionQuickItem, &c().OptionTheme})
    choices->ForEach([&](int, tk::OptionButton &choice) { coloured.push_back(&choice); });
  // The vector is filled with 3 frames, 6 option boxes, 3 font sizes, 6 quick groups and 7 themes,
  // which makes 25 controls.
  EXPECT_EQ(coloured.size(), 3u + 6u + 3u + 6u + 7u);
  for (const tk::Control *control : coloured) {
    EXPECT_EQ(control->BackColor(), k.back);
    EXPECT_EQ(control->ForeColor(), k.text);
  }
  // Swatch i shows the window colour of theme i, whichever theme is painted.
  for (int i = 0; i < ThemeCount; ++i)
    EXPECT_EQ(c().LabelColor[i].BackColor(), windowColours[static_cast<std::size_t>(i)]) << i;
}

// A light theme with nothing waiting is paired with a dark theme with a change waiting, so each of
// Save's two faces is met once.
INSTANTIATE_TEST_SUITE_P(
    Themes, PreferencesPainting,
    testing::Values(PaintCase{1, RGB(230, 230, 230), RGB(80, 80, 80), RGB(30, 30, 160), false},
                    PaintCase{4, RGB(30, 30, 160), RGB(230, 230, 230), RGB(0, 255, 0), true}));

// Each swatch is outlined in the text colour, so it stands out from the frame in every theme,
// the one whose colour it shows included.
TEST_F(PreferencesTest, EverySwatchStandsOutFromTheFrameInEveryTheme) {
  OpenPane();
  // Every theme is painted in turn, and each swatch is checked in each one, including the theme
  // whose colour it shows.
  for (int t = 0; t < ThemeCount; ++t) {
    ThemeCreate(p, t);
    const QImage shown = tk::test::Grab(c()).convertToFormat(QImage::Format_RGB32);
    c().LabelColor.ForEach([&](int i, tk::Label &swatch) {
      // The swatch's widget origin is mapped into window coordinates so it can be found in the
      // grabbed image.
      const QRect at(swatch.widget()->mapTo(c().widget(), QPoint(0, 0)), swatch.widget()->size());
      // The pixel two to the left of the swatch's top-left corner lies on the frame. It is
      // compared with the swatch's corner pixel, which is its outline.
      const QRgb ground = shown.pixel(at.topLeft() - QPoint(2, 0));
      EXPECT_GE(ContrastRatio(shown.pixel(at.topLeft()), ground), 3.0)
          << "swatch " << i << " in theme " << t;
    });
  }
}

} // namespace
