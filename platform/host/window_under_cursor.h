#pragma once
// Which window lies at a point of the screen and which process owns it: the program's own
// windows are known to Qt; other programs' windows only an X11 display can tell, by the process
// id their client window carries (_NET_WM_PID). Elsewhere (Wayland) they stay unknown.

#include "platform/platform.h"

namespace platform::host {

// The window at the point (the program's logical screen pixels): the topmost of the program's own
// windows or of the X11 client windows that tell their process; 0 when there is none or the display
// cannot tell.
System::WindowHandle WindowAtPoint(int x, int y);

// This process for one of its own windows, else the process an X11 window tells; 0 when the
// window is gone or tells none.
int ProcessOfWindow(System::WindowHandle window);

} // namespace platform::host
