#include "windows/background_drag.h"

#include "toolkit/desktop.h"
#include "toolkit/form.h"
#include "windows/work_area.h"

void DragByBackground(Program &p, tk::Form &window, int Button, RememberedPosition remembered) {
  if ((Button & 1) != 0) {
    // Returns once the button is released.
    tk::ReleaseCapture();
    tk::DragWindow(window);
  }
  ClampIntoWorkArea(p, window);
  remembered.Known = -1;
  remembered.Top = window.Top();
  remembered.Left = window.Left();
}
