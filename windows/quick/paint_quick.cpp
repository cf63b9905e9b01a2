#include "windows/window_painting.h"

// The QuickLauncher keeps its designed look until its own painting is built.
void ThemeApplyOnQuick(Program &, frmQuick &, int) {}
