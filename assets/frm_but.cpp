/*
 * Defines the button-face bank: twenty-three arrays held in one Bank, made on the first accessor
 * call. Each array gets a painter from one of the small factories here. The factory turns the flat
 * index into a theme, a slot or both, then calls the drawing kit with the theme's window colour,
 * an ink chosen by theme darkness, and a sign or a ball colour. PictureArray::at runs a painter
 * only when a picture is first read.
 */
#include "assets/frm_but.h"

#include "assets/drawing.h"
#include "assets/palette.h"
#include "assets/picture_array.h"

#include <string_view>

namespace frmBut {
namespace {

// The signs of the main bar's nine square buttons (by menu face) and of the five group buttons
// (by item group).
constexpr std::string_view MenuSigns = "+>LCPW?MX";
// The five item-group signs in slot order; they fill the first five slots of each five-wide block.
constexpr std::string_view GroupSigns = "FDPEW";

const QColor Purple(124, 40, 168);
const QColor PaleLilac(204, 176, 236);
const QColor Orange(255, 136, 0);
const QColor Yellow(246, 222, 0);
const QColor Red(220, 24, 20);
const QColor Brown(132, 74, 30);
const QColor GreyTile(140, 140, 140);
const QColor GreenTile(38, 150, 44);

// Themes 2 to 6 are dark and get white ink; themes 0 and 1 get near-black ink.
QColor Ink(int t) { return palette::IsDarkTheme(t) ? QColor(Qt::white) : QColor(36, 36, 36); }

// The sign in a slot of a block; the slots past the signs (never read) are blank tiles.
char SignAt(std::string_view signs, int slot) {
  return slot < static_cast<int>(signs.size()) ? signs[static_cast<std::size_t>(slot)] : ' ';
}

// The flat index is split into theme (i / perTheme) and slot (i % perTheme). Example: ImageMenu
// index 47 is theme 2, slot 7, and draws 'M'. With grey set, the tile colour ignores the theme,
// but the ink still follows it.
PictureArray::Painter ThemeTile(int perTheme, std::string_view signs, bool grey) {
  return [perTheme, signs, grey](int i, QSize size) {
    const int t = i / perTheme;
    return drawing::Tile(size, grey ? GreyTile : palette::ThemeWindowColour(t), Ink(t),
                         SignAt(signs, i % perTheme));
  };
}
// The index is the theme itself; every picture in the array carries the same sign.
PictureArray::Painter OneSign(char sign) {
  return [sign](int t, QSize size) {
    return drawing::Tile(size, palette::ThemeWindowColour(t), Ink(t), sign);
  };
}
// The index is the slot itself: one fixed tile colour and white ink, so these arrays have no theme
// dimension.
PictureArray::Painter PlainTile(QColor tile, std::string_view signs) {
  return [tile, signs](int i, QSize size) {
    return drawing::Tile(size, tile, Qt::white, SignAt(signs, i));
  };
}
PictureArray::Painter ColourBall() {
  return [](int i, QSize size) {
    // Blocks of five per theme. Example: index 17 is theme 3, colour 2, the green button colour.
    // The remainder is always below 5, so Buttons.at never throws here.
    const auto colour = static_cast<std::size_t>(i % 5);
    return drawing::Ball(size, palette::ThemeWindowColour(i / 5),
                         tk::ToQColor(palette::Buttons.at(colour)));
  };
}
PictureArray::Painter PressedBall() {
  return [](int i, QSize size) {
    // Pairs per theme: even indexes are purple, odd ones pale lilac. Example: index 9 is theme 4,
    // pale lilac.
    return drawing::Ball(size, palette::ThemeWindowColour(i / 2), i % 2 == 0 ? Purple : PaleLilac);
  };
}
PictureArray::Painter MetalBall() {
  return [](int t, QSize size) { return drawing::MetalBall(size, palette::ThemeWindowColour(t)); };
}
PictureArray::Painter SameBall(QColor ball) {
  // One fixed ball colour; the index picks only the theme ground.
  return [ball](int t, QSize size) {
    return drawing::Ball(size, palette::ThemeWindowColour(t), ball);
  };
}

struct Bank {
  // Members are initialized in the order they are declared, so n and the three sizes must stay
  // above the arrays that use them.
  const QString n = QStringLiteral("frmBut");
  const QSize big{20, 20}, mid{14, 14}, small{10, 10};
  // Each count is seven themes times the block width: 140 = 7 x 20, 35 = 7 x 5 and 14 = 7 x 2.
  // Arrays with a count of 7 have one picture per theme.
  PictureArray ImageMenu{n, "ImageMenu", 140, big, ThemeTile(20, MenuSigns, false)};
  PictureArray ImageDown{n, "ImageDown", 140, big, ThemeTile(20, MenuSigns, true)};
  // Only 20 pictures: one per menu-face slot, all on the same green tile.
  PictureArray ImageActive{n, "ImageActive", 20, big, PlainTile(GreenTile, MenuSigns)};
  PictureArray ImageMU{n, "ImageMU", 35, mid, ColourBall()};
  PictureArray ImageSU{n, "ImageSU", 35, small, ColourBall()};
  PictureArray ImageBU{n, "ImageBU", 35, big, ColourBall()};
  PictureArray ImageMD{n, "ImageMD", 14, mid, PressedBall()};
  PictureArray ImageSD{n, "ImageSD", 14, small, PressedBall()};
  PictureArray ImageMZ{n, "ImageMZ", 7, mid, MetalBall()};
  PictureArray ImageSZ{n, "ImageSZ", 7, small, MetalBall()};
  PictureArray ImageBZ{n, "ImageBZ", 7, big, MetalBall()};
  PictureArray ImageMX{n, "ImageMX", 7, mid, OneSign('X')};
  PictureArray ImageMStar{n, "ImageMStar", 7, mid, OneSign('*')};
  PictureArray ImageMForward{n, "ImageMForward", 7, mid, OneSign('>')};
  PictureArray ImageMBackward{n, "ImageMBackward", 7, mid, OneSign('<')};
  PictureArray ImageMQChoice{n, "ImageMQChoice", 35, mid, ThemeTile(5, GroupSigns, false)};
  PictureArray ImageMQChoiceDown{n, "ImageMQChoiceDown", 5, mid, PlainTile(GreyTile, GroupSigns)};
  PictureArray ImageMQSelected{n, "ImageMQSelected", 5, mid, PlainTile(GreenTile, GroupSigns)};
  PictureArray ImageSSpUG{n, "ImageSSpUG", 7, small, SameBall(Orange)};
  PictureArray ImageSSpUR{n, "ImageSSpUR", 7, small, SameBall(Yellow)};
  PictureArray ImageSSpAG{n, "ImageSSpAG", 7, small, SameBall(Red)};
  PictureArray ImageSSpMD{n, "ImageSSpMD", 7, small, SameBall(Brown)};
  PictureArray ImageMe{n, "ImageMe", 7, QSize(100, 140), [](int t, QSize size) {
                         return drawing::Portrait(size, palette::ThemeWindowColour(t));
                       }};
};

const Bank &Pictures() {
  // A function-local static: it is built once, on the first call, and kept until exit.
  static const Bank bank;
  return bank;
}

} // namespace

// clang-format off
const tk::Picture &ImageMenu(int i) { return Pictures().ImageMenu.at(i); }
const tk::Picture &ImageDown(int i) { return Pictures().ImageDown.at(i); }
const tk::Picture &ImageActive(int i) { return Pictures().ImageActive.at(i); }
const tk::Picture &ImageMU(int i) { return Pictures().ImageMU.at(i); }
const tk::Picture &ImageSU(int i) { return Pictures().ImageSU.at(i); }
const tk::Picture &ImageBU(int i) { return Pictures().ImageBU.at(i); }
const tk::Picture &ImageMD(int i) { return Pictures().ImageMD.at(i); }
const tk::Picture &ImageSD(int i) { return Pictures().ImageSD.at(i); }
const tk::Picture &ImageMZ(int i) { return Pictures().ImageMZ.at(i); }
const tk::Picture &ImageSZ(int i) { return Pictures().ImageSZ.at(i); }
const tk::Picture &ImageBZ(int i) { return Pictures().ImageBZ.at(i); }
const tk::Picture &ImageMX(int i) { return Pictures().ImageMX.at(i); }
const tk::Picture &ImageMStar(int i) { return Pictures().ImageMStar.at(i); }
const tk::Picture &ImageMForward(int i) { return Pictures().ImageMForward.at(i); }
const tk::Picture &ImageMBackward(int i) { return Pictures().ImageMBackward.at(i); }
const tk::Picture &ImageMQChoice(int i) { return Pictures().ImageMQChoice.at(i); }
const tk::Picture &ImageMQChoiceDown(int i) { return Pictures().ImageMQChoiceDown.at(i); }
const tk::Picture &ImageMQSelected(int i) { return Pictures().ImageMQSelected.at(i); }
const tk::Picture &ImageSSpUG(int i) { return Pictures().ImageSSpUG.at(i); }
const tk::Picture &ImageSSpUR(int i) { return Pictures().ImageSSpUR.at(i); }
const tk::Picture &ImageSSpAG(int i) { return Pictures().ImageSSpAG.at(i); }
const tk::Picture &ImageSSpMD(int i) { return Pictures().ImageSSpMD.at(i); }
const tk::Picture &ImageMe(int i) { return Pictures().ImageMe.at(i); }
// clang-format on

std::vector<const PictureArray *> Arrays() {
  // This order matches the header's list and is the order the export walks frmBut.
  const Bank &b = Pictures();
  return {&b.ImageMenu,         &b.ImageDown,       &b.ImageActive,    &b.ImageMU,
          &b.ImageSU,           &b.ImageBU,         &b.ImageMD,        &b.ImageSD,
          &b.ImageMZ,           &b.ImageSZ,         &b.ImageBZ,        &b.ImageMX,
          &b.ImageMStar,        &b.ImageMForward,   &b.ImageMBackward, &b.ImageMQChoice,
          &b.ImageMQChoiceDown, &b.ImageMQSelected, &b.ImageSSpUG,     &b.ImageSSpUR,
          &b.ImageSSpAG,        &b.ImageSSpMD,      &b.ImageMe};
}

} // namespace frmBut
