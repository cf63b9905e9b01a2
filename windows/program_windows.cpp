#include "windows/program_windows.h"

ProgramWindows::ProgramWindows(Program &p)
    : Main(p, *this), Browse(p, *this), Choose(p, *this), Quick(p, *this), Help(p) {}
