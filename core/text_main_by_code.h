#pragma once
// The program's own writes to the main bar's command box. They sit beside the Ui rather than with
// the command box's handlers, so that what lies below the commands (an item added to a list)
// empties the box the same way.

#include <QString>

struct Program;

// Writes the command box with ChangeByCode raised, so its change handler completes nothing.
void TextMainSetByCode(Program &p, const QString &text);
