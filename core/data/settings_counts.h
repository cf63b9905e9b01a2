#pragma once
// The two list-count files: COMData.Tolvane (last indexes of the Email and Web URL lists) and, in
// removable-drive mode only, USBData.Tolvane (last indexes of the File, Folder and Program items
// on the program's drive). Each is written after its lists, when a count differs from its saved
// copy.
//
// A last index the file does not hold (no file, an older layout, a file cut off) is taken from
// its list file: its number of records less one, -1 without a list file. The lists themselves are
// read whole whatever their counts say; a count is kept in step with its list for the Windows
// program, which reads a list by its count.

struct Program;

void ControlComDataGet(Program &p);
void ControlComDataAddNew(Program &p, int lastRead);
void ControlComDataSave(Program &p);

void ControlUSBDataGet(Program &p);
void ControlUSBDataAddNew(Program &p, int lastRead);
void ControlUSBDataSave(Program &p);
