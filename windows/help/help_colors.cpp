#include "windows/help/help_colors.h"

#include "core/state/theme.h"
#include "windows/help/help_topics.h"

namespace {

bool Light(int t) { return t < 2; }

} // namespace

tk::Color HelpTopicColor(const ThemeState &theme, int t, int k, int chosen) {
  if (k == chosen)
    return Light(t) ? theme.ColorSteel : theme.ColorWhite;
  if (k == HelpTopicAbout)
    return theme.ThemeColorAlert;
  return theme.ThemeColorAccent;
}

tk::Color HelpOnlineColor(const ThemeState &theme, int t) {
  if (Light(t))
    return theme.ColorGreen;
  return t == 2 ? theme.ColorLime : theme.ColorSilver;
}

tk::Color HelpOnlineHoverColor(const ThemeState &theme, int t) {
  if (Light(t))
    return theme.ColorNavy;
  return t == 2 ? theme.ColorLightGrey : theme.ColorPlum;
}
