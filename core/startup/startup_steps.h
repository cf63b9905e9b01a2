#pragma once
// The environment checks of start-up and the values they set once for the whole run.

#include <QString>

struct Program;

// The name a file in the program's folder must have for the program to run.
inline const QString ProgramFileName = QStringLiteral("Pexolar.exe");

// Asks a running copy of the program to come forward; when one answers, this copy ends at once,
// silently. Otherwise the title stays as it was and start-up goes on, noting a gate that cannot
// work (InstanceGateUnusable).
void AtStartPrevInstance(Program &p);

// Once the data folders are known, before any data file is read or written: one copy of the
// program works on one data folder. A copy started in another environment than the one running
// on the same data (without the same runtime folder) finds no copy at the gate, and ends here with
// "MessageDataFolderInUse"; a lock that a program of another user holds ends it with
// "MessageDataFolderLockedByAnotherUser", which names the lock file. Where the gate or this lock
// cannot work, the user is told so once ("MessageInstanceGateUnusable") and the program runs. Data
// folders that cannot be written (DataFolderReadOnly) are not locked: nothing of them is
// overwritten.
void AtStartLockDataFolder(Program &p);

// Ends the program with "MessageSmallScreen" on a screen smaller than the smallest one every
// window fits on (smallest_screen.h), else reads the desktop work area, and again whenever it
// changes, pulling the windows inside it then.
void AtStartConfirmScreen(Program &p);
// Reads the desktop work area into WorkAreaLeft, WorkAreaTop, WorkAreaRight and WorkAreaBottom.
void ReadWorkArea(Program &p);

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
// in the order those windows loaded: the folder the pane shows and remembers; the launch lists
// (which the bar's QuickLauncher button follows); no group asked of the QuickLauncher yet, and its
// default group the one it holds.
void AtStartWindowData(Program &p);
