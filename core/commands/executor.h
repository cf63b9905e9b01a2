#pragma once
// The command executor: what Enter in the command box runs.

#include <QString>

struct Program;

// Runs the command: code is the command code lower-cased, name the Launch Name as typed. Closes
// the open pane first; a code that names nothing to run leaves the box as typed. A launch that
// fails in the program ends in the offer to report its bug tag; a target that cannot be opened is
// named plainly by its launcher. A command that could not run and stays in the box is selected
// there, so the next one typed replaces it.
void MainRunCommand(Program &p, const QString &code, const QString &name);
