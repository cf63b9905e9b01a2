/*
 * Builds frmHid's six strip arrays. All hold one picture per theme, are 31 pixels high and differ
 * only in width. Each strip is drawn by drawing::Strip in theme t's window colour when it is first
 * read. The arrays live in one Bank, made on the first accessor call.
 */
#include "assets/frm_hid.h"

#include "assets/drawing.h"
#include "assets/palette.h"
#include "assets/picture_array.h"

namespace frmHid {
namespace {

// All six strips share this height.
constexpr int StripHeight = 31;

// Returning a PictureArray by value compiles even though copying is deleted: since C++17 the
// result is built directly in the Bank member it initializes.
PictureArray StripArray(const char *name, int width) {
  return PictureArray(
      QStringLiteral("frmHid"), name, palette::ThemeCount, QSize(width, StripHeight),
      [](int t, QSize size) { return drawing::Strip(size, palette::ThemeWindowColour(t)); });
}

struct Bank {
  PictureArray ImageBackZero = StripArray("ImageBackZero", 40);
  PictureArray ImageBackMain = StripArray("ImageBackMain", 470);
  PictureArray ImageBackWeb = StripArray("ImageBackWeb", 495);
  PictureArray ImageQBackS = StripArray("ImageQBackS", 20);
  PictureArray ImageQBackM = StripArray("ImageQBackM", 121);
  PictureArray ImageQBackB = StripArray("ImageQBackB", 651);
};

const Bank &Pictures() {
  static const Bank bank;
  return bank;
}

} // namespace

const tk::Picture &ImageBackZero(int t) { return Pictures().ImageBackZero.at(t); }
const tk::Picture &ImageBackMain(int t) { return Pictures().ImageBackMain.at(t); }
const tk::Picture &ImageBackWeb(int t) { return Pictures().ImageBackWeb.at(t); }
const tk::Picture &ImageQBackS(int t) { return Pictures().ImageQBackS.at(t); }
const tk::Picture &ImageQBackM(int t) { return Pictures().ImageQBackM.at(t); }
const tk::Picture &ImageQBackB(int t) { return Pictures().ImageQBackB.at(t); }

std::vector<const PictureArray *> Arrays() {
  const Bank &b = Pictures();
  return {&b.ImageBackZero, &b.ImageBackMain, &b.ImageBackWeb,
          &b.ImageQBackS,   &b.ImageQBackM,   &b.ImageQBackB};
}

} // namespace frmHid
