#include "windows/window_painting.h"

// The pane window keeps its designed look until its own painting is built.
void ThemeApplyOnChoose(Program &, frmChoose &, int) {}
