/*
 * Drags a borderless window by its background, then keeps it inside the work area and records its
 * position in the caller's variables.
 */
#include "windows/background_drag.h"

#include "toolkit/desktop.h"
#include "toolkit/form.h"
#include "windows/work_area.h"

void DragByBackground(tk::Form &window, int Button) {
  if ((Button & 1) != 0) {
    tk::ReleaseCapture();
    tk::DragWindow(window);
  }
}

void BackgroundMouseMove(Program &p, tk::Form &window, int Button, int &posKnown, int &top,
                         int &left) {
  DragByBackground(window, Button);
  ClampPosition(window, WorkAreaLimits(p, window.Width(), window.Height()));
  posKnown = -1;
  top = window.Top();
  left = window.Left();
}
