#pragma once
// Drives controls in tests as a person would. Mouse actions go through the control's real window
// as desktop input (the window must show), so a disabled control gets nothing and a control's
// events never reach its container. Keys go to the control's keyboard target: KeyDown, KeyPress,
// the edit, then Change, as typing does.

#include "toolkit/control.h"

#include <QImage>
#include <QPoint>
#include <QString>

#include <functional>

namespace tk {
class Form;
class TextBox;
} // namespace tk

namespace tk::test {

// The middle of the control, in pixels inside it.
QPoint Middle(const Control &control);

// Mouse buttons as the program numbers them: 1 left, 2 right, 4 middle. Positions are pixels
// inside the control; without one, its middle.
void Press(Control &control, int button = 1);
void Press(Control &control, QPoint at, int button = 1);
void Release(Control &control, int button = 1);
void Release(Control &control, QPoint at, int button = 1);
void Click(Control &control, int button = 1);
void Click(Control &control, QPoint at, int button = 1);
void DoubleClick(Control &control);
void DoubleClick(Control &control, QPoint at);
// Moves the mouse to a point of the control (buttons held stay held).
void MoveMouse(Control &control);
void MoveMouse(Control &control, QPoint at);

// Drags a window by a real press of the left button at a point of it (pixels inside the window):
// the mouse and the cursor move by the offset, atFar runs there while the button is still held,
// then the button comes up there. For windows that drag themselves from their mouse moves.
void DragBy(Form &window, QPoint from, QPoint by, const std::function<void()> &atFar);

// Puts the desktop's cursor over the control's middle (what GetCursorPos reports).
void PutCursorOn(const Control &control);

// Types the text key by key; "\r" is Enter, "\b" Backspace, "\x1b" Escape.
void Type(Control &control, const QString &text);
// Presses one key with modifiers (arrows, Delete, Ctrl+V...).
void PressKey(Control &control, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

// Drops text on a text box where its text ends, as a drag from another program would. Returns
// whether the box took the drop.
bool DropText(TextBox &box, const QString &text);

// What the control shows on screen, as an image.
QImage Grab(const Control &control);

} // namespace tk::test
