#pragma once
// The run-at-start registry value "Tolvane Pexolar", whose data is AppExePath.

struct Program;

// Makes the value point to AppExePath: a value holding anything else is deleted and written anew,
// an absent one written, an equal one left alone.
void AtStartRunWithWindows(Program &p);

// Brings the value in line with the Start With Windows option: with the option on, as
// AtStartRunWithWindows; with it off, a value that is there is deleted. Registry failures are
// ignored.
void RunAtStartFollowOption(Program &p);
