#include "assets/program_icon.h"

#include "assets/drawing.h"
#include "assets/palette.h"

#include <QBuffer>

namespace {

// A prompt sign on a navy tile: the bar you type commands into.
QImage DrawIcon(int side) {
  return drawing::Tile(QSize(side, side), tk::ToQColor(palette::Navy), tk::ToQColor(palette::Lime),
                       '>');
}

} // namespace

const tk::Picture &ProgramIcon() {
  static const tk::Picture icon(DrawIcon(32));
  return icon;
}

QByteArray ProgramIconFile() {
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  DrawIcon(64).save(&buffer, "PNG");
  return png;
}
