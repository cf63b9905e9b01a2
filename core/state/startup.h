#pragma once
// Values start-up sets once and every module reads until exit. Flags hold -1 (true) or 0.

#include <QString>

struct StartupState {
  int StartingUp = 0;
  QString WindowsUserName;
  QString ComputerName;
  QString AppTitle;   // the program title a later start looks for
  QString AppFolder;  // ends in "\"
  QString AppExePath; // AppFolder + "Pexolar.exe"
  QString ProgramDriveLetter;
  QString ProgramDriveLetterUpper;
  QString WindowsDirPath; // ends in "\"
  int WindowsDirPathLen = 0;
  QString SystemDriveRoot;
  QString ProgramDriveRoot;
  int RunningFromRemovable = 0;
  // The previous-instance gate cannot work: no running copy could be found by it.
  int InstanceGateUnusable = 0;
  // The data folders cannot be written (a write-protected drive, a read-only mount): the program
  // runs without saving anything, which the user was told once at start.
  int DataFolderReadOnly = 0;
  // The desktop work area in pixels, read once; right and bottom are the first pixel outside it.
  int WorkAreaLeft = 0;
  int WorkAreaTop = 0;
  int WorkAreaRight = 0;
  int WorkAreaBottom = 0;
};
