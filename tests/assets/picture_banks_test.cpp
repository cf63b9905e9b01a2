// The three picture banks: every array's count and picture size, stable identity, range checks,
// and the looks the themes rely on (colours of balls, theme grounds, bevels, distinct signs).

#include "assets/bank_arrays.h"
#include "assets/frm_back.h"
#include "assets/frm_but.h"
#include "assets/frm_hid.h"
#include "assets/program_icon.h"

#include <QColor>
#include <QSet>

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>

namespace {

using Accessor = const tk::Picture &(*)(int);

// One row per picture array: the bank and name it is exported under, the accessor that returns a
// picture by index, and the count and pixel size every picture in it must have.
struct BankArrayCase {
  const char *bank;
  const char *name;
  Accessor picture;
  int count;
  int width;
  int height;
};

// The banks as the windows and the theme model read them.
const BankArrayCase BankTable[] = {
    {"frmBut", "ImageMenu", frmBut::ImageMenu, 140, 20, 20},
    {"frmBut", "ImageDown", frmBut::ImageDown, 140, 20, 20},
    {"frmBut", "ImageActive", frmBut::ImageActive, 20, 20, 20},
    {"frmBut", "ImageMU", frmBut::ImageMU, 35, 14, 14},
    {"frmBut", "ImageSU", frmBut::ImageSU, 35, 10, 10},
    {"frmBut", "ImageBU", frmBut::ImageBU, 35, 20, 20},
    {"frmBut", "ImageMD", frmBut::ImageMD, 14, 14, 14},
    {"frmBut", "ImageSD", frmBut::ImageSD, 14, 10, 10},
    {"frmBut", "ImageMZ", frmBut::ImageMZ, 7, 14, 14},
    {"frmBut", "ImageSZ", frmBut::ImageSZ, 7, 10, 10},
    {"frmBut", "ImageBZ", frmBut::ImageBZ, 7, 20, 20},
    {"frmBut", "ImageMX", frmBut::ImageMX, 7, 14, 14},
    {"frmBut", "ImageMStar", frmBut::ImageMStar, 7, 14, 14},
    {"frmBut", "ImageMForward", frmBut::ImageMForward, 7, 14, 14},
    {"frmBut", "ImageMBackward", frmBut::ImageMBackward, 7, 14, 14},
    {"frmBut", "ImageMQChoice", frmBut::ImageMQChoice, 35, 14, 14},
    {"frmBut", "ImageMQChoiceDown", frmBut::ImageMQChoiceDown, 5, 14, 14},
    {"frmBut", "ImageMQSelected", frmBut::ImageMQSelected, 5, 14, 14},
    {"frmBut", "ImageSSpUG", frmBut::ImageSSpUG, 7, 10, 10},
    {"frmBut", "ImageSSpUR", frmBut::ImageSSpUR, 7, 10, 10},
    {"frmBut", "ImageSSpAG", frmBut::ImageSSpAG, 7, 10, 10},
    {"frmBut", "ImageSSpMD", frmBut::ImageSSpMD, 7, 10, 10},
    {"frmBut", "ImageMe", frmBut::ImageMe, 7, 100, 140},
    {"frmHid", "ImageBackZero", frmHid::ImageBackZero, 7, 40, 31},
    {"frmHid", "ImageBackMain", frmHid::ImageBackMain, 7, 470, 31},
    {"frmHid", "ImageBackWeb", frmHid::ImageBackWeb, 7, 495, 31},
    {"frmHid", "ImageQBackS", frmHid::ImageQBackS, 7, 20, 31},
    {"frmHid", "ImageQBackM", frmHid::ImageQBackM, 7, 121, 31},
    {"frmHid", "ImageQBackB", frmHid::ImageQBackB, 7, 651, 31},
    {"frmBack", "ImageBack", frmBack::ImageBack, 7, 450, 721},
    {"frmBack", "ImagePicture", frmBack::ImagePicture, 7, 411, 136},
};

// The seven theme window colours, red, green, blue.
const QColor ThemeWindow[] = {QColor(192, 192, 192), QColor(230, 230, 230), QColor(150, 85, 105),
                              QColor(80, 80, 80),    QColor(30, 30, 160),   QColor(91, 132, 148),
                              QColor(100, 100, 50)};

// The pixel is read through image(), so reading it makes the picture be drawn if it was not yet.
QColor Pixel(const tk::Picture &picture, int x, int y) { return picture.image().pixelColor(x, y); }
// For even sizes the middle falls just right of and below the centre: a 14 x 14 ball is read at
// (7, 7).
QColor Centre(const tk::Picture &picture) {
  return Pixel(picture, picture.width() / 2, picture.height() / 2);
}

// Close to the colour, allowing for shading.
bool Near(QColor seen, QColor expected, int tolerance) {
  // Each channel is checked on its own: (200, 200, 200) is near (192, 192, 192) within 30, while
  // one channel 31 off fails the whole test.
  return std::abs(seen.red() - expected.red()) <= tolerance &&
         std::abs(seen.green() - expected.green()) <= tolerance &&
         std::abs(seen.blue() - expected.blue()) <= tolerance;
}

// Every index from 0 to count - 1 must give a non-null picture of the table's size; -1, count and
// count + 20 must throw out_of_range, checking both ends and a point well past the end.
TEST(PictureBanks, EveryArrayHasItsCountAndSizeAndNothingBeyond) {
  for (const auto &array : BankTable) {
    // Names the array, such as "frmBut.ImageMenu", in every failure reported below it.
    SCOPED_TRACE(QStringLiteral("%1.%2").arg(array.bank, array.name).toStdString());
    for (int i = 0; i < array.count; ++i) {
      const tk::Picture &picture = array.picture(i);
      // ASSERT ends the whole test at the first wrong picture, not only the loop over this array.
      ASSERT_FALSE(picture.isNull()) << "index " << i;
      ASSERT_EQ(picture.width(), array.width) << "index " << i;
      ASSERT_EQ(picture.height(), array.height) << "index " << i;
    }
    for (const int outside : {-1, array.count, array.count + 20}) {
      EXPECT_THROW(array.picture(outside), std::out_of_range) << "index " << outside;
    }
  }
}

// BankArrays() must list exactly the table's arrays, none more and none fewer, and each listed
// array's count and first picture must match what its accessor returns.
TEST(PictureBanks, ExportListsEveryArrayAsTheWindowsReadIt) {
  QSet<QString> listed;
  for (const PictureArray *array : BankArrays()) {
    // Bank and name joined by a dot, "frmBut.ImageMenu", the same form the expected set is built
    // in.
    listed << array->bank() + '.' + array->name();
  }
  QSet<QString> expected;
  for (const auto &array : BankTable) {
    expected << QStringLiteral("%1.%2").arg(array.bank, array.name);
    const auto found = std::find_if(BankArrays().begin(), BankArrays().end(), [&](auto *a) {
      return a->bank() == array.bank && a->name() == array.name;
    });
    ASSERT_NE(found, BankArrays().end()) << array.name;
    EXPECT_EQ((*found)->count(), array.count) << array.name;
    // Comparing the first pictures ties the exported array to the accessor itself, not only to its
    // name and count.
    EXPECT_EQ((*found)->at(0), array.picture(0))
        << array.name << ": the export shows another picture";
  }
  EXPECT_EQ(listed, expected);
}

// The last index checks the far end of each array: the picture's address, its value and its
// image's address must all stay the same across calls.
TEST(PictureBanks, APictureIsTheSameSharedPictureEveryTime) {
  for (const auto &array : BankTable) {
    SCOPED_TRACE(array.name);
    const tk::Picture &first = array.picture(array.count - 1);
    EXPECT_EQ(&array.picture(array.count - 1), &first);
    EXPECT_EQ(array.picture(array.count - 1), first);
    EXPECT_EQ(&array.picture(array.count - 1).image(), &first.image());
    // With a single picture there is no second index to compare against.
    if (array.count > 1) {
      EXPECT_FALSE(array.picture(0) == first) << "two indexes share one picture";
    }
  }
}

// Each theme's pictures lie on that theme's window colour: the corner beside a ball, the middle
// of a strip or panel, the top of a portrait.
TEST(PictureBanks, ThemePicturesLieOnTheThemeWindowColour) {
  // perTheme pictures belong to each theme in turn, so theme t owns indexes perTheme * t up to
  // perTheme * t + perTheme - 1; x and y name the pixel that must show the window colour.
  struct Case {
    const char *name;
    Accessor picture;
    int perTheme;
    int x, y;
  };
  const Case cases[] = {
      {"ImageMU", frmBut::ImageMU, 5, 0, 0},
      {"ImageSU", frmBut::ImageSU, 5, 0, 0},
      {"ImageBU", frmBut::ImageBU, 5, 0, 0},
      {"ImageMD", frmBut::ImageMD, 2, 0, 0},
      {"ImageMZ", frmBut::ImageMZ, 1, 0, 0},
      {"ImageSSpUG", frmBut::ImageSSpUG, 1, 0, 0},
      {"ImageMe", frmBut::ImageMe, 1, 5, 5},
      {"ImageBackMain", frmHid::ImageBackMain, 1, 200, 15},
      {"ImageQBackS", frmHid::ImageQBackS, 1, 10, 15},
      {"ImageBack", frmBack::ImageBack, 1, 225, 360},
      {"ImagePicture", frmBack::ImagePicture, 1, 10, 68},
  };
  for (const auto &c : cases) {
    for (int t = 0; t < 7; ++t) {
      for (int slot = 0; slot < c.perTheme; ++slot) {
        // For example, ImageMD has 2 per theme, so theme 3 checks indexes 6 and 7 at (0, 0)
        // against ThemeWindow[3], grey 80.
        const QColor seen = Pixel(c.picture(c.perTheme * t + slot), c.x, c.y);
        EXPECT_TRUE(Near(seen, ThemeWindow[t], 30))
            << c.name << "(" << c.perTheme * t + slot << ") shows " << qPrintable(seen.name())
            << " where theme " << t << " is " << qPrintable(ThemeWindow[t].name());
      }
    }
  }
}

// The colour a ball shows, judged at its middle.
std::string HueOf(QColor c) {
  const int r = c.red(), g = c.green(), b = c.blue();
  // A spread under 30 between the channels is no colour: with red above 200 it is white, otherwise
  // grey.
  if (std::max({r, g, b}) - std::min({r, g, b}) < 30) {
    return r > 200 ? "white" : "grey";
  }
  // Red and blue both above green, with red over 0.6 of blue: lilac when red is above 170, else
  // purple; (180, 100, 220) gives 1800 > 1320, so lilac.
  if (r > g && b > g && 10 * r > 6 * b) {
    return r > 170 ? "lilac" : "purple";
  }
  if (b > r && b > g) {
    return "blue";
  }
  if (g > r && g > b) {
    return "green";
  }
  // Reached when neither blue nor green leads alone: green above 0.8 of red is yellow, as (220,
  // 190, 40) gives 1900 > 1760.
  if (10 * g > 8 * r) {
    return "yellow";
  }
  // Green above 0.4 of red: orange when red is above 200, else brown; (230, 120, 30) fails yellow
  // (1200 < 1840) and passes here (1200 > 920), so orange. Anything below is red.
  if (10 * g > 4 * r) {
    return r > 200 ? "orange" : "brown";
  }
  return "red";
}

// slot picks which of a theme's perTheme pictures is the ball; its middle pixel must read as the
// hue in all seven themes.
TEST(PictureBanks, BallsHaveTheirColourInEveryTheme) {
  struct Case {
    const char *name;
    Accessor picture;
    int perTheme;
    int slot;
    const char *hue;
  };
  const Case cases[] = {
      {"ImageMU neutral", frmBut::ImageMU, 5, 0, "white"},
      {"ImageMU yellow", frmBut::ImageMU, 5, 1, "yellow"},
      {"ImageMU green", frmBut::ImageMU, 5, 2, "green"},
      {"ImageMU red", frmBut::ImageMU, 5, 3, "red"},
      {"ImageMU blue", frmBut::ImageMU, 5, 4, "blue"},
      {"ImageSU yellow", frmBut::ImageSU, 5, 1, "yellow"},
      {"ImageSU blue", frmBut::ImageSU, 5, 4, "blue"},
      {"ImageBU green", frmBut::ImageBU, 5, 2, "green"},
      {"ImageBU red", frmBut::ImageBU, 5, 3, "red"},
      {"ImageMD light themes' pressed", frmBut::ImageMD, 2, 0, "purple"},
      {"ImageMD dark themes' pressed", frmBut::ImageMD, 2, 1, "lilac"},
      {"ImageSD light themes' pressed", frmBut::ImageSD, 2, 0, "purple"},
      {"ImageSD dark themes' pressed", frmBut::ImageSD, 2, 1, "lilac"},
      {"ImageMZ", frmBut::ImageMZ, 1, 0, "grey"},
      {"ImageSZ", frmBut::ImageSZ, 1, 0, "grey"},
      {"ImageBZ", frmBut::ImageBZ, 1, 0, "grey"},
      {"ImageSSpUG", frmBut::ImageSSpUG, 1, 0, "orange"},
      {"ImageSSpUR", frmBut::ImageSSpUR, 1, 0, "yellow"},
      {"ImageSSpAG", frmBut::ImageSSpAG, 1, 0, "red"},
      {"ImageSSpMD", frmBut::ImageSSpMD, 1, 0, "brown"},
  };
  for (const auto &c : cases) {
    for (int t = 0; t < 7; ++t) {
      // ImageMU red is slot 3 of 5, so for theme 2 this reads index 13.
      const QColor seen = Centre(c.picture(c.perTheme * t + c.slot));
      EXPECT_EQ(HueOf(seen), c.hue)
          << c.name << " in theme " << t << " shows " << qPrintable(seen.name());
    }
  }
}

// Every face of a tile array carries its own sign: no two faces a window tells apart look alike.
TEST(PictureBanks, TileFacesCarryDistinctSigns) {
  // first is the index of one theme's first face and faces how many follow; ImageMenu's 140
  // pictures make 20 per theme, so theme 6 starts at 120, and ImageMQChoice's 35 make 5, so theme
  // 2 starts at 10.
  struct Case {
    const char *name;
    Accessor picture;
    int first;
    int faces;
  };
  const Case cases[] = {
      {"ImageMenu theme 0", frmBut::ImageMenu, 0, 9},
      {"ImageMenu theme 6", frmBut::ImageMenu, 120, 9},
      {"ImageDown theme 3", frmBut::ImageDown, 60, 9},
      {"ImageActive", frmBut::ImageActive, 0, 9},
      {"ImageMQChoice theme 2", frmBut::ImageMQChoice, 10, 5},
      {"ImageMQChoiceDown", frmBut::ImageMQChoiceDown, 0, 5},
      {"ImageMQSelected", frmBut::ImageMQSelected, 0, 5},
  };
  for (const auto &c : cases) {
    // Each pair is compared once, a before b, so 9 faces make 36 comparisons.
    for (int a = c.first; a < c.first + c.faces; ++a) {
      for (int b = a + 1; b < c.first + c.faces; ++b) {
        EXPECT_NE(c.picture(a).image(), c.picture(b).image())
            << c.name << ": " << a << " and " << b;
      }
    }
  }
  // Each of these arrays holds 7 pictures, so index 4 is the same theme's picture in all four; the
  // signs must differ across arrays too.
  const QImage close = frmBut::ImageMX(4).image(), star = frmBut::ImageMStar(4).image();
  const QImage forward = frmBut::ImageMForward(4).image(), back = frmBut::ImageMBackward(4).image();
  EXPECT_NE(close, star);
  EXPECT_NE(forward, back);
  EXPECT_NE(close, forward);
}

// The ink of a tile's sign: dark in the light themes, white in the dark ones, on the tile colour
// the face stands for.
TEST(PictureBanks, TilesShowTheirGroundAndInk) {
  // tile is the colour the face stands on, and whiteInk which ink its sign must reach.
  struct Case {
    const char *name;
    const tk::Picture &picture;
    QColor tile;
    bool whiteInk;
  };
  const Case cases[] = {
      {"ImageMenu(0) theme 0 '+'", frmBut::ImageMenu(0), ThemeWindow[0], false},
      {"ImageMenu(28) theme 1 'X'", frmBut::ImageMenu(28), ThemeWindow[1], false},
      {"ImageMenu(40) theme 2 '+'", frmBut::ImageMenu(40), ThemeWindow[2], true},
      {"ImageMQChoice(34) theme 6 'W'", frmBut::ImageMQChoice(34), ThemeWindow[6], true},
      {"ImageMX(0) theme 0", frmBut::ImageMX(0), ThemeWindow[0], false},
      {"ImageMX(5) theme 5", frmBut::ImageMX(5), ThemeWindow[5], true},
      {"ImageDown(44) grey", frmBut::ImageDown(44), QColor(140, 140, 140), true},
      {"ImageActive(1) green", frmBut::ImageActive(1), QColor(38, 150, 44), true},
      {"ImageMQSelected(3) green", frmBut::ImageMQSelected(3), QColor(38, 150, 44), true},
  };
  for (const auto &c : cases) {
    const QImage image = c.picture.image();
    // Just inside the bevel, beside the sign.
    EXPECT_TRUE(Near(image.pixelColor(1, image.height() / 2), c.tile, 40))
        << c.name << " tile is " << qPrintable(image.pixelColor(1, image.height() / 2).name());
    // The scan skips a three-pixel border so the bevel is not taken for ink: white ink must reach
    // a lightness above 235 somewhere inside, dark ink one below 70.
    int darkest = 255, lightest = 0;
    for (int y = 3; y < image.height() - 3; ++y) {
      for (int x = 3; x < image.width() - 3; ++x) {
        darkest = std::min(darkest, image.pixelColor(x, y).lightness());
        lightest = std::max(lightest, image.pixelColor(x, y).lightness());
      }
    }
    if (c.whiteInk) {
      EXPECT_GT(lightest, 235) << c.name;
    } else {
      EXPECT_LT(darkest, 70) << c.name;
    }
  }
}

// Strips and panels are raised: light along the top edge, dark along the bottom.
TEST(PictureBanks, StripsAndPanelsAreBevelled) {
  // Each of these arrays holds 7 pictures, so index t is theme t's picture.
  const Accessor raised[] = {frmHid::ImageBackZero, frmHid::ImageBackMain, frmHid::ImageBackWeb,
                             frmHid::ImageQBackS,   frmHid::ImageQBackM,   frmHid::ImageQBackB,
                             frmBack::ImageBack};
  for (const Accessor picture : raised) {
    for (int t = 0; t < 7; ++t) {
      const tk::Picture &p = picture(t);
      // Measured against the middle pixel: the top row must be lighter and the bottom row darker,
      // and at mid height the left edge lighter than the right.
      const int x = p.width() / 2, y = p.height() / 2;
      EXPECT_GT(Pixel(p, x, 0).lightness(), Pixel(p, x, y).lightness()) << p.width() << " " << t;
      EXPECT_LT(Pixel(p, x, p.height() - 1).lightness(), Pixel(p, x, y).lightness())
          << p.width() << " " << t;
      EXPECT_GT(Pixel(p, 0, y).lightness(), Pixel(p, p.width() - 1, y).lightness())
          << p.width() << " " << t;
    }
  }
}

// Two calls must give equal pictures, and the icon must be square; no particular size is required.
TEST(PictureBanks, ProgramIconIsOneSharedPicture) {
  EXPECT_FALSE(ProgramIcon().isNull());
  EXPECT_EQ(ProgramIcon(), ProgramIcon());
  EXPECT_EQ(ProgramIcon().width(), ProgramIcon().height());
}

} // namespace
