#pragma once
// Desktop services the windows need beside their controls: the cursor, window rectangles in
// screen pixels, mouse capture, stacking (topmost), and dragging a borderless window.

#include "toolkit/control.h"

#include <QPoint>

namespace tk {

class Form;

// A window rectangle in screen pixels; Right and Bottom lie just outside the window.
struct Rect {
  int Left = 0;
  int Top = 0;
  int Right = 0;
  int Bottom = 0;
};

// The cursor position in screen pixels.
QPoint GetCursorPos();

// The screen rectangle of a window or control; all zero for a null handle.
Rect GetWindowRect(HWnd window);

// Mouse capture: every mouse event goes to the capturing control until it is released.
void SetCapture(HWnd window);
// The control holding the capture set by SetCapture, or null.
HWnd GetCapture();
void ReleaseCapture();

// Switches the stay-on-top state of a window (by a form's or a control's handle) on the existing
// native window, without re-creating or hiding it.
void SetTopmost(HWnd window, bool topmost);
bool IsTopmost(HWnd window);

// Hands what the windows asked of the desktop so far to it at once (a window shown maps), while
// the program goes on working before its event loop runs. Keys and clicks wait for the loop.
void SendWindowRequests();

// Drags a borderless window as if by its caption: the window follows the mouse while the left
// button is held and the call returns after the button is released (at once when it is not
// held). The form's Left and Top follow the window.
void DragWindow(Form &form);

} // namespace tk
