#pragma once
// The colours the pictures are drawn in. The seven window colours are the themes' own (the theme
// model copies them into its state), the others only colour balls and tiles.

#include "toolkit/color.h"

#include <array>

namespace palette {

constexpr tk::Color Silver = tk::RGB(192, 192, 192);
constexpr tk::Color LightGrey = tk::RGB(230, 230, 230);
constexpr tk::Color Plum = tk::RGB(150, 85, 105);
constexpr tk::Color DarkGrey = tk::RGB(80, 80, 80);
constexpr tk::Color Navy = tk::RGB(30, 30, 160);
constexpr tk::Color Steel = tk::RGB(91, 132, 148);
constexpr tk::Color Olive = tk::RGB(100, 100, 50);
constexpr tk::Color Lime = tk::RGB(0, 255, 0);
constexpr tk::Color Green = tk::RGB(0, 128, 0);
constexpr tk::Color White = tk::RGB(255, 255, 255);

constexpr int ThemeCount = 7;
constexpr std::array<tk::Color, ThemeCount> ThemeWindow = {Silver, LightGrey, Plum, DarkGrey,
                                                           Navy,   Steel,     Olive};

// The colours of the round buttons, by button colour: neutral, yellow, green, red, blue.
constexpr std::array<tk::Color, 5> Buttons = {tk::RGB(246, 246, 246), tk::RGB(242, 202, 0),
                                              tk::RGB(34, 168, 44), tk::RGB(212, 34, 30),
                                              tk::RGB(40, 92, 222)};

// The window colour of theme t, to draw with.
inline QColor ThemeWindowColour(int t) {
  return tk::ToQColor(ThemeWindow.at(static_cast<std::size_t>(t)));
}

// Themes 0 and 1 are light (dark ink), the others dark (light ink).
constexpr bool IsDarkTheme(int t) { return t > 1; }

} // namespace palette
