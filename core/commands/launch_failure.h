#pragma once
// A target that cannot be opened is no bug of Pexolar: a mistyped name, a file that is gone, a
// desktop without a program for it. The user is told plainly what was asked for and what failed,
// and the cause goes to the failure log; the bug offer stays for faults of the program itself.

#include <QString>

struct Program;

// The message for a result of the shell's "open" verb at or below 32 (platform::Launcher), given
// at once or later by the desktop's opener, naming the target as it was asked for.
void TellOpenFailure(Program &p, const QString &target, int result);
