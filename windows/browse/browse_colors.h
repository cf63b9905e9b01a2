#pragma once
// The pane's colours that follow its state: the ground of a box or list, and the "Click Me" link
// at rest and under the mouse.

#include "core/state/theme.h"
#include "windows/hover_colors.h"

// A box or list that takes input has the box ground; one that takes none (a locked path box, a
// disabled name box or file list) the darker inert ground.
inline tk::Color BoxGround(const ThemeState &theme, bool takesInput) {
  return takesInput ? theme.ThemeColorBoxBack : theme.ThemeColorInertBack;
}

// Green in the light themes (deeper on the silver of theme 0), the accent in the dark ones.
inline tk::Color AddCancelColor(const ThemeState &theme) {
  if (theme.ThemeIndex >= 2)
    return theme.ThemeColorAccent;
  return theme.ThemeIndex == 0 ? theme.ColorDarkGreen : theme.ColorGreen;
}

// Navy in the light themes, olive yellow in the dark ones, where it reads; on the plum of theme 2
// and the steel of theme 5 the olive yellow reads 2.8 and 2.1:1, and the pale hover yellow is
// taken instead.
inline tk::Color AddCancelHoverColor(const ThemeState &theme) {
  if (theme.ThemeIndex < 2)
    return theme.ColorNavy;
  const bool oliveYellowReads = theme.ThemeIndex != 2 && theme.ThemeIndex != 5;
  return oliveYellowReads ? tk::RGB(192, 192, 0) : ReadableHoverYellow;
}
