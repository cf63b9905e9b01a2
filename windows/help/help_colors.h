#pragma once
// The help window's colours that depend on the theme in their own way: the topics with the one
// chosen, and the "a.Help" link at rest and under the mouse. Themes 0 and 1 are light, 2 to 6
// dark.

#include "toolkit/color.h"

struct ThemeState;

// In theme t, topic k of the list while topic chosen is shown (-1 none): the chosen one steel
// (light themes; a deeper steel on the silver of theme 0) or white (dark), "About" in the alert
// colour, the others in the accent colour.
tk::Color HelpTopicColor(const ThemeState &theme, int t, int k, int chosen);

// The "a.Help" link in theme t: green (deeper in theme 0), lime in theme 2, silver in themes 3 to
// 6 but white on the steel of theme 5.
tk::Color HelpOnlineColor(const ThemeState &theme, int t);
// The "a.Help" link under the mouse: navy, light grey in theme 2, plum in themes 3 to 6.
tk::Color HelpOnlineHoverColor(const ThemeState &theme, int t);
