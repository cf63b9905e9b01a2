#pragma once
// The environment checks of start-up and the values they set once for the whole run.

#include <QString>

struct Program;

// The name a file in the program's folder must have for the program to run.
inline const QString ProgramFileName = QStringLiteral("Pexolar.exe");

// Asks a running copy of the program to come forward; when one answers, this copy ends at once,
// silently. Otherwise the title stays as it was and start-up goes on.
void AtStartPrevInstance(Program &p);

// Ends the program with "MessageSmallScreen" on a screen smaller than the smallest one every
// window fits on (smallest_screen.h), else reads the desktop work area once.
void AtStartConfirmScreen(Program &p);

// The program's folder, ending in "\"; sets AppExePath. Ends the program with
// "MessageProgFileNameChanged" when no file "Pexolar.exe" stands in that folder.
QString AtStartMyPath(Program &p);

// The leading part of path up to and including its first "\"; "" when it holds none.
QString AtStartPathRoot(Program &p, const QString &path);

// Sets WindowsDirPath (ending in "\") and WindowsDirPathLen.
void AtStartSysPath(Program &p);

// Classifies the drive of root: removable and fixed drives set RunningFromRemovable and give "";
// a CD or DVD gives "MessageMediaCDRom", any other type "MessageMediaUnknown". When the drive
// cannot be named or asked for its type, the program ends with "MessageNeedSriptRuntime".
QString AtStartDriveType(Program &p, const QString &root);

// The program's side of loading the Add Item / Open pane, the pane window and the QuickLauncher,
// which are made the first time they show. Runs once the bar shows, while start-up still runs,
// in the order those windows loaded: the folder the pane shows and remembers; the Preferences
// working copy of the QuickLauncher's default group, and the launch lists (which the bar's
// QuickLauncher button follows); no group asked of the QuickLauncher yet, and its default group
// the one it holds.
void AtStartWindowData(Program &p);
