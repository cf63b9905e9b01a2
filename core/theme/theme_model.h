#pragma once
// The theme model: the base colours set once at start-up, and the building of a theme's colour
// roles and picture sets out of the picture banks, followed by the repainting of the windows.

struct Program;

// Sets the ten base colours and the two per-theme colour tables. Start-up calls it once, before
// the settings are read.
void AtStartDefaultColor(Program &p);

// Builds theme t (0 to 6) into the theme state, stores t in ThemeIndex and repaints the main bar,
// the Add Item pane, the pane window, the QuickLauncher and, while it is open, the help window.
// A failure is reported as the bug "Pexolar:Bug:ThemeCreate"; a t outside 0 to 6 fails before
// anything changed, ThemeIndex included.
void ThemeCreate(Program &p, int t);
