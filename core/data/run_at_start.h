#pragma once
// The run-at-start registry value "Tolvane Pexolar", whose data is AppExePath.

struct Program;

// Makes the value point to AppExePath: a value holding anything else is deleted and written anew,
// an absent one written, an equal one left alone.
void AtStartRunWithWindows(Program &p);
