// Colours as the program writes them: RGB values with red in the low byte, and system colours
// taken from the desktop's palette.

#include "tests/support/toolkit_driver.h"

#include "toolkit/toolkit.h"

#include <QGuiApplication>
#include <QPalette>
#include <QWidget>

#include <gtest/gtest.h>

#include <ostream>

namespace {

struct ColorCase {
  const char *name;
  tk::Color color;
  QColor rgb;               // what an RGB value draws as
  QPalette::ColorRole role; // what a system colour draws as (NoRole for RGB values)
};

std::ostream &operator<<(std::ostream &out, const ColorCase &c) { return out << c.name; }

QColor PaletteColor(QPalette::ColorRole role) { return QGuiApplication::palette().color(role); }

class ColorValues : public ::testing::TestWithParam<ColorCase> {};

TEST_P(ColorValues, DrawAsTheProgramMeansThem) {
  const QColor drawn =
      GetParam().role == QPalette::NoRole ? GetParam().rgb : PaletteColor(GetParam().role);
  EXPECT_EQ(tk::ToQColor(GetParam().color), drawn);
}

INSTANTIATE_TEST_SUITE_P(
    Colors, ColorValues,
    ::testing::Values(
        ColorCase{"RedInTheLowByte", 0x0000FFu, QColor(255, 0, 0), QPalette::NoRole},
        ColorCase{"BlueInTheHighByte", 0xFF0000u, QColor(0, 0, 255), QPalette::NoRole},
        ColorCase{"ButtonText", 0x80000012u, QColor(), QPalette::ButtonText},
        ColorCase{"WindowBackground", tk::SystemWindowBackground, QColor(), QPalette::Base},
        ColorCase{"ButtonFace", tk::SystemButtonFace, QColor(), QPalette::Button}),
    [](const ::testing::TestParamInfo<ColorCase> &param) { return std::string(param.param.name); });

class ColorWindow : public tk::Form {
public:
  ColorWindow() : LabelBack(*this, 120, 120, 1200, 240), TextBack(*this, 120, 480, 1200, 300) {
    Move(1200, 1200, 1440, 960);
    setBackColor(tk::RGB(0, 128, 0));
    LabelBack.setBackColor(tk::RGB(30, 30, 160));
    TextBack.setBackColor(tk::SystemButtonText); // a system colour as a ground
  }
  tk::Label LabelBack;
  tk::TextBox TextBack;
};

TEST(ColorPainting, WindowsAndControlsFillTheirBackColor) {
  ColorWindow window;
  window.Show();
  const QImage shown = tk::test::Grab(window).convertToFormat(QImage::Format_RGB32);
  EXPECT_EQ(shown.pixelColor(2, 2), QColor(0, 128, 0));
  const QPoint label = window.LabelBack.widget()->geometry().center();
  EXPECT_EQ(shown.pixelColor(label), QColor(30, 30, 160));
  const QPoint box = window.TextBack.widget()->geometry().center();
  EXPECT_EQ(shown.pixelColor(box), PaletteColor(QPalette::ButtonText));
}

} // namespace
