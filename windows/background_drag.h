#pragma once
// Dragging a borderless window by its bare background (the QuickLauncher, the help window): a
// mouse move with the left button held drags the window as by a caption until the button is
// released; then, at every move over the background, dragged or not, the window is pulled inside
// the work area and its position remembered for the run.

struct Program;
namespace tk {
class Form;
} // namespace tk

// Where a window was left during this run: a flag raised once known, its Top and Left in twips.
struct RememberedPosition {
  int &Known;
  int &Top;
  int &Left;
};

// Handles the window's background MouseMove with the mouse buttons held (1 is the left one).
void DragByBackground(Program &p, tk::Form &window, int Button, RememberedPosition remembered);
