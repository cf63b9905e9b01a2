#pragma once
// A program past its folder layout, in fixed-drive mode (data on C:) or removable-drive mode
// (program and data on a removable drive, E: unless told, computer "OFFICE"), for the tests of the
// settings and family files. The program stands in root\Pexolar\ unless told.

#include "core/data/data_folders.h"
#include "tests/support/program_fixture.h"

#include <QList>

class DataFilesTest : public ProgramTest {
protected:
  void Lay(int removable, QChar letter = 'E', const QString &folder = "Pexolar\\") {
    if (removable) {
      fake.drives.SetDrive(letter, platform::Removable);
    }
    p.start.RunningFromRemovable = removable;
    p.start.SystemDriveRoot = "C:\\";
    p.start.ProgramDriveLetter = removable ? QString(letter) : "C";
    p.start.ProgramDriveLetterUpper = p.start.ProgramDriveLetter.toUpper();
    p.start.ProgramDriveRoot = p.start.ProgramDriveLetter + ":\\";
    p.start.ComputerName = "OFFICE";
    p.start.AppFolder = p.start.ProgramDriveRoot + folder;
    p.start.AppExePath = p.start.AppFolder + "Pexolar.exe";
    fake.fs.PutFile(p.start.AppExePath, "program");
    AtStartSetFileFolder(p, removable);
    fake.fs.calls.clear();
  }
  // The travelling data folder of the layout.
  QString Travelling() const { return p.start.ProgramDriveRoot + "Tolvane\\Tolva Apps\\Pexolar\\"; }
  // Each write since the last call as path and content, in order; forgets them.
  QList<std::pair<QString, QByteArray>> TakeWrites() {
    QList<std::pair<QString, QByteArray>> writes;
    for (const QString &path : fake.fs.PathsOf("WriteFile")) {
      writes.append({path, *fake.fs.Content(path)});
    }
    fake.fs.calls.clear();
    return writes;
  }
};
