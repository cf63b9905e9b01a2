#include "assets/palette.h"
#include "core/messages/message_trap.h"
#include "core/program.h"
#include "core/theme/theme_model.h"

static_assert(palette::ThemeCount == ThemeCount, "every theme has its window colour");

// Every text is drawn at a contrast of at least 4.5:1 in boxes and lists and 3:1 elsewhere. The
// first themes' own roles keep their colours wherever they reach that; where one does not, the
// tables hold a stronger shade of it:
// - box and list text: darker in theme 0 (80 reads 4.4:1 on silver), white in theme 2 (light grey
//   reads 4.4:1 on plum) and in theme 5, on a darker steel (light text reads at most 4.1:1 on
//   steel itself);
// - the main bar's box text: white in themes 2, 3 and 6 (light grey reads 4.0, 4.1 and 3.7:1 on
//   their box grounds), and theme 5's box as the other boxes;
// - theme 5's text white and accent pale lime (light grey reads 3:1 and less on its strips, lime
//   3:1 on steel).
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
    s.ColorDarkGreen = tk::RGB(0, 100, 0);
    s.ColorDeepSteel = tk::RGB(50, 75, 85);
    s.ColorPaleLime = tk::RGB(170, 255, 170);
    s.ThemeBackColors = {s.ColorSilver, s.ColorLightGrey, s.ColorPlum, s.ColorDarkGrey,
                         s.ColorNavy,   s.ColorSteel,     s.ColorOlive};
    const tk::Color deepSteel = tk::RGB(70, 104, 118);
    s.ThemeTextBackColors = {tk::RGB(220, 220, 220), tk::RGB(250, 250, 250), tk::RGB(170, 85, 105),
                             tk::RGB(110, 110, 110), tk::RGB(75, 75, 240),   deepSteel,
                             tk::RGB(120, 120, 70)};
    s.ThemeTextForeColors = {s.ColorDarkGrey,  s.ColorDarkGrey, s.ColorWhite, s.ColorWhite,
                             s.ColorLightGrey, s.ColorWhite,    s.ColorWhite};
    s.ThemeTextColors = {s.ColorDarkGrey,  s.ColorDarkGrey, s.ColorLightGrey, s.ColorLightGrey,
                         s.ColorLightGrey, s.ColorWhite,    s.ColorLightGrey};
    s.ThemeAccentColors = {s.ColorNavy, s.ColorNavy,     s.ColorLime, s.ColorLime,
                           s.ColorLime, s.ColorPaleLime, s.ColorLime};
    s.ThemeBoxBackColors = {s.ColorSilver, s.ColorLightGrey, s.ColorPlum, s.ColorDarkGrey,
                            s.ColorNavy,   deepSteel,        s.ColorOlive};
    s.ThemeBoxTextColors = {tk::RGB(48, 48, 48), s.ColorDarkGrey, s.ColorWhite,    s.ColorLightGrey,
                            s.ColorLightGrey,    s.ColorWhite,    s.ColorLightGrey};
    s.ThemeInertBackColors = {tk::RGB(163, 163, 163), tk::RGB(207, 207, 207), tk::RGB(112, 64, 79),
                              tk::RGB(60, 60, 60),    tk::RGB(22, 22, 120),   tk::RGB(52, 78, 88),
                              tk::RGB(75, 75, 38)};
  });
}
