#pragma once
// The folder the Add Item / Open pane browses: the one it remembers between runs
// (BrowseLastFolder, saved at exit) is taken up at start-up, whether or not the pane is ever
// opened, and the pane's folder list keeps two rules: a folder gone gives way to its nearest
// existing parent, and the Windows folder and what lies below it are never shown.

#include <QString>

struct Program;

// The DriveType of the drive the path names; 0 when it cannot be told. Reports nothing.
int ActDeclareDriveType(Program &p, const QString &path);

// The folder itself when it exists, else its nearest existing parent, else the program's folder,
// else `otherwise`.
QString ExistingFolderFor(Program &p, const QString &folder, const QString &otherwise);

// Whether a folder, given with its trailing "\", is the Windows folder as written (letter case
// counts) or lies below it.
bool InWindowsFolder(const Program &p, const QString &folderSlash);

// Says once in the run that the Windows folder cannot be browsed (SysFolderMsgArmed).
void TellWindowsFolderRefusedOnce(Program &p);

// Start-up: where the pane's lists stand when it first opens (BrowseCurrentFolder, with
// BrowseDriveType) and what is remembered (BrowseLastFolder), as loading the pane at start-up
// always left them. The lists start in the program's folder; on a fixed drive they move to the
// remembered folder, or to its nearest existing parent, as browsing there does: a remembered
// Windows folder is refused with its message, once in the run (SysFolderMsgArmed). The folder
// shown stays remembered when its drive is known to be fixed; lists that moved nowhere know no
// drive type, and nothing is remembered.
void BrowseFolderAtStart(Program &p);
