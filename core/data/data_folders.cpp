#include "core/data/data_folders.h"

#include "core/data/files_left_alone.h"
#include "core/messages/message_trap.h"
#include "core/messages/messages.h"
#include "core/program.h"

#include <algorithm>
#include <array>

namespace {

// A write-protected drive, or a read-only mount, reports its folders read-only.
bool Writable(Program &p, const QString &folder) {
  return (p.platform.fs.GetFolderAttributes(folder) & platform::Attr::ReadOnly) == 0;
}

// Creates the folder inside parent when it is missing. A folder that would have to be made where
// nothing can be written makes the run one that saves nothing; the paths are set all the same, so
// what the drive holds is read.
void EnsureFolder(Program &p, const QString &parent, const QString &folder) {
  int &readOnly = p.start.DataFolderReadOnly;
  if (p.platform.fs.FolderExists(folder)) {
    return;
  }
  if (readOnly || !Writable(p, parent)) {
    readOnly = -1;
    return;
  }
  p.platform.fs.CreateFolder(folder);
}

// Likewise a folder the program writes its files into that cannot be written.
void CheckWritable(Program &p, const QString &folder) {
  if (p.platform.fs.FolderExists(folder) && !Writable(p, folder)) {
    p.start.DataFolderReadOnly = -1;
  }
}

// The computer's name as one folder level: a name from the environment that holds a path
// separator or another character a folder name cannot hold would otherwise place the per-computer
// data elsewhere, or nowhere.
QString ComputerFolderName(const QString &computerName) {
  QString name = computerName;
  for (QChar &c : name) {
    if (c.unicode() < 32 || QStringLiteral("\\/:*?\"<>|").contains(c)) {
      c = QLatin1Char('_');
    }
  }
  if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..")) {
    name = QStringLiteral("_");
  }
  return name;
}

// The thirteen data files.
std::array<const QString *, 13> DataFilePaths(const SettingsState &s) {
  return {&s.GuruFilePath,    &s.FamilyFilePath, &s.COMDataPath,     &s.ListMailPath,
          &s.ListWebPath,     &s.USBDataPath,    &s.ListUSBFilePath, &s.ListUSBFoldPath,
          &s.ListUSBProgPath, &s.SetFilePath,    &s.ListFilePath,    &s.ListFoldPath,
          &s.ListProgPath};
}

// The data folders of another user met on the way, each ending in "\": nothing is made, read or
// written in them or below them.
class ForeignFolders {
public:
  bool Hold(const QString &path) const {
    return std::any_of(folders_.begin(), folders_.end(),
                       [&](const QString &folder) { return path.startsWith(folder); });
  }
  // Makes the folder inside parent when it is missing (EnsureFolder), unless it lies in a
  // foreign one; a folder there of another user's is told of once.
  void Ensure(Program &p, const QString &parent, const QString &folder) {
    if (Hold(folder)) {
      return;
    }
    EnsureFolder(p, parent, folder);
    if (p.platform.fs.FolderExists(folder) && p.platform.fs.OwnedByAnotherUser(folder)) {
      folders_ << folder;
      MessageProcessBeforeBar(p, QStringLiteral("MessageDataOfAnotherUser"), folder);
    }
  }

private:
  QStringList folders_;
};

// A data file in a foreign folder, or another user's itself (a link of another user's in its
// place, or one that leads to another user's file), is left alone for the run.
void LeaveForeignFilesAlone(Program &p, const ForeignFolders &foreign) {
  for (const QString *file : DataFilePaths(p.settings)) {
    if (file->isEmpty()) {
      continue;
    }
    if (foreign.Hold(*file)) {
      LeaveDataFileAloneSilently(p, *file);
    } else if (p.platform.fs.OwnedByAnotherUser(*file)) {
      LeaveDataFileAlone(p, *file, QStringLiteral("MessageDataOfAnotherUser"), *file);
    }
  }
}

} // namespace

void AtStartSetFileFolder(Program &p, int removable) {
  MessageTrap(p, QStringLiteral("Pexolar:Bug:AtStartSetFileFolder"), [&] {
    const QString root = removable ? p.start.ProgramDriveRoot : p.start.SystemDriveRoot;
    const QString maker = root + "Tolvane\\";
    const QString family = maker + "Brenmoor\\";
    const QString apps = maker + "Tolva Apps\\";
    const QString travelling = apps + "Pexolar\\";
    const QString computer =
        removable ? maker + ComputerFolderName(p.start.ComputerName) + "\\" : apps;
    const QString perComputer = computer + "Pexolar\\";

    SettingsState &s = p.settings;
    ForeignFolders foreign;
    foreign.Ensure(p, root, maker);
    foreign.Ensure(p, maker, family);
    s.GuruFilePath = family + "Guru.Tolvane";
    s.FamilyFilePath = family + "Brenmoor.Tolvane";
    foreign.Ensure(p, maker, apps);
    foreign.Ensure(p, apps, travelling);
    s.COMDataPath = travelling + "COMData.Tolvane";
    s.ListMailPath = travelling + "ListMail.Tolvane";
    s.ListWebPath = travelling + "ListWeb.Tolvane";
    s.USBDataPath = travelling + "USBData.Tolvane";
    s.ListUSBFilePath = travelling + "ListUSBFile.Tolvane";
    s.ListUSBFoldPath = travelling + "ListUSBFold.Tolvane";
    s.ListUSBProgPath = travelling + "ListUSBProg.Tolvane";
    // No lock is made in another user's folder.
    if (!foreign.Hold(travelling)) {
      s.DataLockPath = travelling + "Pexolar.lock";
    }
    foreign.Ensure(p, maker, computer);
    foreign.Ensure(p, computer, perComputer);
    s.SetFilePath = perComputer + "Set.Tolvane";
    s.ListFilePath = perComputer + "ListFile.Tolvane";
    s.ListFoldPath = perComputer + "ListFold.Tolvane";
    s.ListProgPath = perComputer + "ListProg.Tolvane";
    LeaveForeignFilesAlone(p, foreign);
    for (const QString &folder : {family, travelling, perComputer}) {
      if (!foreign.Hold(folder)) {
        CheckWritable(p, folder);
      }
    }
  });
}

void AtStartDeleteLeftoverWrites(Program &p) {
  // Nothing is changed on data folders that cannot be written.
  if (p.start.DataFolderReadOnly != 0) {
    return;
  }
  for (const QString *path : DataFilePaths(p.settings)) {
    // A file left alone is another user's, or lies in such a folder.
    if (path->isEmpty() || DataFileLeftAlone(p, *path)) {
      continue;
    }
    try {
      p.platform.fs.DeleteLeftoverWrites(*path);
    } catch (const platform::Failure &) {
      // Housekeeping only: the file's own reader reports what is wrong with its folder.
    }
  }
}

void AtStartReportReadOnlyData(Program &p) {
  if (p.start.DataFolderReadOnly == 0) {
    return;
  }
  MessageProcessBeforeBar(p, QStringLiteral("MessageDataFolderReadOnly"));
}
