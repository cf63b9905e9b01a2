#pragma once
// Where a window's keyboard focus is, as the controls know it, and moving it with Tab and
// Shift+Tab as a person does.

#include "toolkit/control.h"

namespace tk {
class Form;
} // namespace tk

// The control of the window whose widget holds the window's focus (the innermost, when a
// container and a control inside it both qualify); null when no control has it.
const tk::Control *FocusedControl(const tk::Form &window);

// Presses Tab, or Shift+Tab when back, where the window's focus is.
void PressTab(tk::Form &window, bool back = false);
