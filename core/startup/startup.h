#pragma once
// The program's entry: decides whether this copy may run at all, lays out and reads its data,
// registers it in the program family, loads the windows, builds the theme and shows the main bar.

#include <QString>

struct Program;

// The title a later start looks for to find this one running.
inline const QString ProgramTitle = QStringLiteral("Pexolar Tolvane");

// Runs the whole start-up once and returns; the program then lives in its windows' handlers. A
// refused start (a running copy, a small screen, a missing program file, a refused drive) ends
// the program here, after its fatal message where it has one, with nothing saved.
void Main(Program &p);
