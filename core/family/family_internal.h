#pragma once
// What the family procedures share among themselves.

#include "core/state/family.h"

struct Program;

// A version-7 record of the user-name globals, with the list's last line index given.
FamilyRecord FamilyMirrorRecord(const Program &p, int memberLast);
// The record the next family-file save writes: during start-up the one read or built by
// FamilyStart, later the one the name change stored.
FamilyRecord &FamilyRecordToWrite(Program &p);
// Index of the last line the list file holds when written: the table and the lines kept aside.
int GuruLastLine(const Program &p);
