// The theme model: the base colours, and every theme's colour roles and picture sets taken from
// the banks at the right indexes, the window repaint that follows, and the refusal of a theme
// index from outside the seven.

#include "assets/frm_but.h"
#include "core/theme/theme_model.h"
#include "tests/support/program_fixture.h"
#include "tests/support/text_contrast.h"

namespace {

using Accessor = const tk::Picture &(*)(int);
using tk::RGB;

TEST(AtStartDefaultColor, SetsTheBaseColoursAndTables) {
  ProgramFixture f;
  ThemeState &s = f.p.theme;
  AtStartDefaultColor(f.p);

  const struct {
    const char *name;
    tk::Color ThemeState::*colour;
    tk::Color expected;
  } base[] = {
      {"ColorSilver", &ThemeState::ColorSilver, RGB(192, 192, 192)},
      {"ColorLightGrey", &ThemeState::ColorLightGrey, RGB(230, 230, 230)},
      {"ColorPlum", &ThemeState::ColorPlum, RGB(150, 85, 105)},
      {"ColorDarkGrey", &ThemeState::ColorDarkGrey, RGB(80, 80, 80)},
      {"ColorNavy", &ThemeState::ColorNavy, RGB(30, 30, 160)},
      {"ColorSteel", &ThemeState::ColorSteel, RGB(91, 132, 148)},
      {"ColorOlive", &ThemeState::ColorOlive, RGB(100, 100, 50)},
      {"ColorLime", &ThemeState::ColorLime, RGB(0, 255, 0)},
      {"ColorGreen", &ThemeState::ColorGreen, RGB(0, 128, 0)},
      {"ColorWhite", &ThemeState::ColorWhite, RGB(255, 255, 255)},
      {"ColorDarkGreen", &ThemeState::ColorDarkGreen, RGB(0, 100, 0)},
      {"ColorDeepSteel", &ThemeState::ColorDeepSteel, RGB(50, 75, 85)},
      {"ColorPaleLime", &ThemeState::ColorPaleLime, RGB(170, 255, 170)},
  };
  for (const auto &c : base) {
    EXPECT_EQ(s.*c.colour, c.expected) << c.name;
  }
  const std::array<tk::Color, ThemeCount> back = {
      RGB(192, 192, 192), RGB(230, 230, 230), RGB(150, 85, 105), RGB(80, 80, 80),
      RGB(30, 30, 160),   RGB(91, 132, 148),  RGB(100, 100, 50)};
  const std::array<tk::Color, ThemeCount> textBack = {
      RGB(220, 220, 220), RGB(250, 250, 250), RGB(170, 85, 105), RGB(110, 110, 110),
      RGB(75, 75, 240),   RGB(70, 104, 118),  RGB(120, 120, 70)};
  EXPECT_EQ(s.ThemeBackColors, back);
  EXPECT_EQ(s.ThemeTextBackColors, textBack);
  EXPECT_TRUE(f.messages.shown.empty());
}

// Every theme: its colour roles and, for every picture set, the bank array and index it takes.
struct ThemeCase {
  int t;
  tk::Color back, textBack, textFore, text, accent, alert;
  tk::Color boxBack, boxText, inertBack;
  int menuBlock; // ImageMenu and ImageDown from here, by menu face
  int fiveBlock; // ImageMQChoice, ImageMU and ImageSU from here, by group or colour
  int pressed;   // ImageMD and ImageSD
  int disabled;  // ImageMZ and ImageSZ
  Accessor toggleOff;
  Accessor toggleOn;
  int toggleIndex;
};

const tk::Color LightText = RGB(80, 80, 80), DarkText = RGB(230, 230, 230);
const tk::Color White = RGB(255, 255, 255);
const tk::Color Navy = RGB(30, 30, 160), Lime = RGB(0, 255, 0);
const tk::Color DarkRed = RGB(192, 0, 0), Yellow = RGB(255, 255, 0);
const tk::Color DeepSteel = RGB(70, 104, 118);

const ThemeCase Themes[] = {
    {0, RGB(192, 192, 192), RGB(220, 220, 220), LightText, LightText, Navy, DarkRed,
     RGB(192, 192, 192), RGB(48, 48, 48), RGB(163, 163, 163), 0, 0, 0, 0, frmBut::ImageSSpUG,
     frmBut::ImageSSpAG, 0},
    {1, RGB(230, 230, 230), RGB(250, 250, 250), LightText, LightText, Navy, DarkRed,
     RGB(230, 230, 230), LightText, RGB(207, 207, 207), 20, 5, 2, 1, frmBut::ImageSSpUG,
     frmBut::ImageSSpAG, 1},
    {2, RGB(150, 85, 105), RGB(170, 85, 105), White, DarkText, Lime, Yellow, RGB(150, 85, 105),
     White, RGB(112, 64, 79), 40, 10, 5, 2, frmBut::ImageSSpUR, frmBut::ImageSSpUG, 2},
    {3, RGB(80, 80, 80), RGB(110, 110, 110), White, DarkText, Lime, Yellow, RGB(80, 80, 80),
     DarkText, RGB(60, 60, 60), 60, 15, 7, 3, frmBut::ImageSSpUG, frmBut::ImageSSpAG, 3},
    {4, RGB(30, 30, 160), RGB(75, 75, 240), DarkText, DarkText, Lime, Yellow, RGB(30, 30, 160),
     DarkText, RGB(22, 22, 120), 80, 20, 9, 4, frmBut::ImageSSpUG, frmBut::ImageSSpAG, 4},
    {5, RGB(91, 132, 148), DeepSteel, White, White, RGB(170, 255, 170), Yellow, DeepSteel, White,
     RGB(52, 78, 88), 100, 25, 11, 5, frmBut::ImageSSpUG, frmBut::ImageSSpAG, 5},
    {6, RGB(100, 100, 50), RGB(120, 120, 70), White, DarkText, Lime, Yellow, RGB(100, 100, 50),
     DarkText, RGB(75, 75, 38), 120, 30, 13, 6, frmBut::ImageSSpUG, frmBut::ImageSSpAG, 6},
};

QStringList Repaints(int t) {
  return {QStringLiteral("ThemeApplyOnMain(%1)").arg(t),
          QStringLiteral("ThemeApplyOnBrowse(%1)").arg(t),
          QStringLiteral("ThemeApplyOnChoose(%1)").arg(t),
          QStringLiteral("ThemeApplyOnQuick(%1)").arg(t)};
}

TEST(ThemeCreate, BuildsEveryThemeFromItsBankPictures) {
  for (const ThemeCase &c : Themes) {
    SCOPED_TRACE("theme " + std::to_string(c.t));
    ProgramFixture f;
    ThemeState &s = f.p.theme;
    AtStartDefaultColor(f.p);
    // Built over another theme, so nothing of the new one can be left over from before.
    s.ThemeIndex = (c.t + 3) % ThemeCount;
    ThemeCreate(f.p, s.ThemeIndex);
    f.ui.calls.clear();

    s.ThemeIndex = c.t;
    ThemeCreate(f.p, s.ThemeIndex);

    EXPECT_EQ(s.ThemeIndex, c.t);
    EXPECT_EQ(s.ThemeColorBack, c.back);
    EXPECT_EQ(s.ThemeColorTextBack, c.textBack);
    EXPECT_EQ(s.ThemeColorTextFore, c.textFore);
    EXPECT_EQ(s.ThemeColorText, c.text);
    EXPECT_EQ(s.ThemeColorAccent, c.accent);
    EXPECT_EQ(s.ThemeColorAlert, c.alert);
    EXPECT_EQ(s.ThemeColorBoxBack, c.boxBack);
    EXPECT_EQ(s.ThemeColorBoxText, c.boxText);
    EXPECT_EQ(s.ThemeColorInertBack, c.inertBack);
    for (int i = 0; i < MenuFaceCount; ++i) {
      const auto face = static_cast<std::size_t>(i);
      EXPECT_EQ(s.PicMenu.at(face), frmBut::ImageMenu(c.menuBlock + i)) << "PicMenu " << i;
      EXPECT_EQ(s.PicMenuDown.at(face), frmBut::ImageDown(c.menuBlock + i)) << "PicMenuDown " << i;
      EXPECT_EQ(s.PicMenuActive.at(face), frmBut::ImageActive(i)) << "PicMenuActive " << i;
    }
    for (int k = 0; k < ButtonColourCount; ++k) {
      const auto slot = static_cast<std::size_t>(k);
      EXPECT_EQ(s.PicQuickChoice.at(slot), frmBut::ImageMQChoice(c.fiveBlock + k)) << k;
      EXPECT_EQ(s.PicMidUp.at(slot), frmBut::ImageMU(c.fiveBlock + k)) << k;
      EXPECT_EQ(s.PicSmallUp.at(slot), frmBut::ImageSU(c.fiveBlock + k)) << k;
    }
    EXPECT_EQ(s.PicMidDown, frmBut::ImageMD(c.pressed));
    EXPECT_EQ(s.PicSmallDown, frmBut::ImageSD(c.pressed));
    EXPECT_EQ(s.PicMidDisabled, frmBut::ImageMZ(c.disabled));
    EXPECT_EQ(s.PicSmallDisabled, frmBut::ImageSZ(c.disabled));
    EXPECT_EQ(s.PicToggleOff, c.toggleOff(c.toggleIndex));
    EXPECT_EQ(s.PicToggleOn, c.toggleOn(c.toggleIndex));
    EXPECT_EQ(s.PicTogglePressed, frmBut::ImageSSpMD(c.t));

    EXPECT_EQ(f.ui.calls, Repaints(c.t));
    EXPECT_TRUE(f.messages.shown.empty());
  }
}

// Every text colour of every theme reads on the ground it is drawn on: 4.5:1 in boxes and lists
// and 3:1 for labels.
TEST(ThemeCreate, EveryThemesTextColoursReadOnTheirGrounds) {
  const auto contrast = [](tk::Color a, tk::Color b) {
    return ContrastRatio(tk::ToQColor(a).rgb(), tk::ToQColor(b).rgb());
  };
  constexpr double Box = 4.5, Label = 3.0;
  for (int t = 0; t < ThemeCount; ++t) {
    SCOPED_TRACE("theme " + std::to_string(t));
    ProgramFixture f;
    AtStartDefaultColor(f.p);
    ThemeCreate(f.p, t);
    const ThemeState &s = f.p.theme;
    EXPECT_GE(contrast(s.ThemeColorTextFore, s.ThemeColorTextBack), Box) << "main bar's boxes";
    EXPECT_GE(contrast(s.ThemeColorBoxText, s.ThemeColorBoxBack), Box) << "boxes and lists";
    EXPECT_GE(contrast(s.ThemeColorBoxText, s.ThemeColorInertBack), Box) << "inert boxes";
    EXPECT_NE(s.ThemeColorInertBack, s.ThemeColorBoxBack) << "inert boxes look their own";
    for (const tk::Color label : {s.ThemeColorText, s.ThemeColorAccent, s.ThemeColorAlert})
      EXPECT_GE(contrast(label, s.ThemeColorBack), Label);
  }
}

// The help window is repainted only while it is open, after the other four; building the theme
// already in force rebuilds and repaints all the same.
TEST(ThemeCreate, RepaintsTheHelpWindowOnlyWhileItIsOpen) {
  for (const int helpShown : {0, -1}) {
    ProgramFixture f;
    AtStartDefaultColor(f.p);
    f.p.windows.HelpShown = helpShown;
    f.p.theme.ThemeIndex = 4;
    ThemeCreate(f.p, f.p.theme.ThemeIndex);
    ThemeCreate(f.p, f.p.theme.ThemeIndex);

    QStringList once = Repaints(4);
    if (helpShown != 0) {
      once << QStringLiteral("ThemeApplyOnHelp(4)");
    }
    EXPECT_EQ(f.ui.calls, once + once) << "HelpShown " << helpShown;
  }
}

// A theme index from outside the seven (an edited settings file) is reported as a bug and
// changes nothing: not the colours, not the pictures, not the windows, and ThemeIndex keeps it.
TEST(ThemeCreate, AThemeOutsideTheSevenIsReportedAndChangesNothing) {
  for (const int outside : {7, -1, 100}) {
    SCOPED_TRACE("theme " + std::to_string(outside));
    ProgramFixture f;
    AtStartDefaultColor(f.p);
    f.p.theme.ThemeIndex = 3;
    ThemeCreate(f.p, f.p.theme.ThemeIndex);
    const ThemeState before = f.p.theme;
    f.ui.calls.clear();

    f.messages.Answer(MessageReply::Cancel);
    f.p.theme.ThemeIndex = outside;
    ThemeCreate(f.p, f.p.theme.ThemeIndex);

    ASSERT_EQ(f.messages.shown.size(), 1u);
    EXPECT_EQ(f.messages.shown[0].key, QStringLiteral("Pexolar:Bug:ThemeCreate"));
    EXPECT_EQ(f.p.theme.ThemeIndex, outside);
    ThemeState expected = before;
    expected.ThemeIndex = outside;
    EXPECT_TRUE(f.p.theme == expected) << "a colour or picture changed";
    for (const char *painter : {"ThemeApplyOnMain", "ThemeApplyOnBrowse", "ThemeApplyOnChoose",
                                "ThemeApplyOnQuick", "ThemeApplyOnHelp"}) {
      EXPECT_TRUE(f.ui.calls.filter(QLatin1String(painter)).isEmpty())
          << "painted: " << qPrintable(f.ui.calls.join(' '));
    }
  }
}

} // namespace
