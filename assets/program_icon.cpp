#include "assets/program_icon.h"

#include "assets/drawing.h"
#include "assets/palette.h"

const tk::Picture &ProgramIcon() {
  // A prompt sign on a navy tile: the bar you type commands into.
  static const tk::Picture icon(
      drawing::Tile(QSize(32, 32), tk::ToQColor(palette::Navy), tk::ToQColor(palette::Lime), '>'));
  return icon;
}
