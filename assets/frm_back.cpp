#include "assets/frm_back.h"

#include "assets/drawing.h"
#include "assets/palette.h"
#include "assets/picture_array.h"

namespace frmBack {
namespace {

const PictureArray &Panels() {
  static const PictureArray panels(
      QStringLiteral("frmBack"), QStringLiteral("ImageBack"), palette::ThemeCount, QSize(450, 721),
      [](int t, QSize size) {
        return drawing::Panel(size,
                              tk::ToQColor(palette::ThemeWindow.at(static_cast<std::size_t>(t))));
      });
  return panels;
}

} // namespace

const tk::Picture &ImageBack(int t) { return Panels().at(t); }

std::vector<const PictureArray *> Arrays() { return {&Panels()}; }

} // namespace frmBack
