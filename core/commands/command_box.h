#pragma once
// The main bar's command box TextMain: its three event handlers, which the main bar's handlers
// call; the program's own writes to it are in core/text_main_by_code.h.

#include "core/text_main_by_code.h"

#include <QString>

struct Program;

// Change: resets the completion indexes and completes the Launch Name from the source the
// command code names. "--" at the end empties the box.
void TextMain_Change(Program &p);
// KeyPress: Backspace skips the next completion, Escape empties the box and closes the open pane,
// Enter runs the command (or narrows the bar from its web width when the box is empty). The key
// is never consumed.
void TextMain_KeyPress(Program &p, int &KeyAscii);
// DblClick: empties the box.
void TextMain_DblClick(Program &p);
