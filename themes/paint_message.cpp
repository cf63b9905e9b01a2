#include "themes/window_painting.h"

// The message window keeps its designed look until its own painting is built.
void ThemeApplyOnMessage(Program &, frmMessage &, int &) {}
