#include "assets/palette.h"
#include "core/messages/message_trap.h"
#include "core/theme/theme_model.h"

static_assert(palette::ThemeCount == ThemeCount, "every theme has its window colour");

void AtStartDefaultColor(Program &p) {
  MessageTrap(p, QStringLiteral("Pexolar:Bug:AtStartDefaultColor"), [&] {
    ThemeState &s = p.theme;
    s.ColorSilver = palette::Silver;
    s.ColorLightGrey = palette::LightGrey;
    s.ColorPlum = palette::Plum;
    s.ColorDarkGrey = palette::DarkGrey;
    s.ColorNavy = palette::Navy;
    s.ColorSteel = palette::Steel;
    s.ColorOlive = palette::Olive;
    s.ColorLime = palette::Lime;
    s.ColorGreen = palette::Green;
    s.ColorWhite = palette::White;
    s.ThemeBackColors = {s.ColorSilver, s.ColorLightGrey, s.ColorPlum, s.ColorDarkGrey,
                         s.ColorNavy,   s.ColorSteel,     s.ColorOlive};
    s.ThemeTextBackColors = {tk::RGB(220, 220, 220), tk::RGB(250, 250, 250), tk::RGB(170, 85, 105),
                             tk::RGB(110, 110, 110), tk::RGB(75, 75, 240),   tk::RGB(115, 155, 170),
                             tk::RGB(120, 120, 70)};
  });
}
