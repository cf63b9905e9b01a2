#include "windows/window_painting.h"

// The help window keeps its designed look until its own painting is built.
void ThemeApplyOnHelp(Program &, frmHelp &, int) {}
