/*
 * Holds frmBack's two per-theme arrays in one bank that is made on first use. ImageBack paints a
 * bevelled panel in theme t's window colour. ImagePicture paints a row of balls on a sunken panel
 * of the same colour.
 */
#include "assets/frm_back.h"

#include "assets/drawing.h"
#include "assets/palette.h"
#include "assets/picture_array.h"

namespace frmBack {
namespace {

struct Bank {
  PictureArray ImageBack{
      QStringLiteral("frmBack"), QStringLiteral("ImageBack"), palette::ThemeCount, QSize(450, 721),
      [](int t, QSize size) { return drawing::Panel(size, palette::ThemeWindowColour(t)); }};
  PictureArray ImagePicture{QStringLiteral("frmBack"), QStringLiteral("ImagePicture"),
                            palette::ThemeCount, QSize(411, 136), [](int t, QSize size) {
                              // The balls follow palette::Buttons in order: neutral, yellow,
                              // green, red, blue. Only the panel under them changes with the
                              // theme.
                              std::vector<QColor> groups;
                              for (const tk::Color colour : palette::Buttons)
                                groups.push_back(tk::ToQColor(colour));
                              return drawing::BallRow(size, palette::ThemeWindowColour(t), groups);
                            }};
};

const Bank &Pictures() {
  static const Bank bank;
  return bank;
}

} // namespace

const tk::Picture &ImageBack(int t) { return Pictures().ImageBack.at(t); }
const tk::Picture &ImagePicture(int t) { return Pictures().ImagePicture.at(t); }

std::vector<const PictureArray *> Arrays() {
  // This order is the order BankArrays appends, and so the order the export writes them.
  return {&Pictures().ImageBack, &Pictures().ImagePicture};
}

} // namespace frmBack
