#include "windows/help/help_colors.h"

#include "core/state/theme.h"
#include "windows/help/help_topics.h"
#include "windows/hover_colors.h"

namespace {

bool Light(int t) { return t < 2; }

} // namespace

tk::Color HelpTopicColor(const ThemeState &theme, int t, int k, int chosen) {
  if (k == chosen)
    return Light(t) ? (t == 0 ? theme.ColorDeepSteel : theme.ColorSteel) : theme.ColorWhite;
  if (k == HelpTopicAbout)
    return theme.ThemeColorAlert;
  return theme.ThemeColorAccent;
}

tk::Color HelpOnlineColor(const ThemeState &theme, int t) {
  if (Light(t))
    return t == 0 ? theme.ColorDarkGreen : theme.ColorGreen;
  if (t == 2)
    return theme.ColorLime;
  return t == 5 ? theme.ColorWhite : theme.ColorSilver;
}

// Navy in the light themes and light grey in theme 2; the plum of the other dark themes reads 1.1
// to 2.2:1 on their grounds, and the pale hover yellow is taken there.
tk::Color HelpOnlineHoverColor(const ThemeState &theme, int t) {
  if (Light(t))
    return theme.ColorNavy;
  return t == 2 ? theme.ColorLightGrey : ReadableHoverYellow;
}
