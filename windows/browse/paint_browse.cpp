#include "windows/window_painting.h"

// The Add Item / Open pane keeps its designed look until its own painting is built.
void ThemeApplyOnBrowse(Program &, frmBrowse &, int) {}
