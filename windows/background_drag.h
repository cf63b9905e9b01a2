#pragma once
// Borderless windows are dragged by their bare background, as by a caption.

namespace tk {
class Form;
} // namespace tk

struct Program;

// With the left button down (bit 1 of Button), the window follows the mouse and the call returns
// once the button is released; otherwise nothing happens.
void DragByBackground(tk::Form &window, int Button);

// A mouse move over the window's bare background: the drag above, then, button or not, the
// window is held inside the work area and its place is remembered for this run (posKnown raised,
// top and left).
void BackgroundMouseMove(Program &p, tk::Form &window, int Button, int &posKnown, int &top,
                         int &left);
