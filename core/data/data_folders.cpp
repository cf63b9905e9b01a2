#include "core/data/data_folders.h"

#include "core/messages/message_trap.h"
#include "core/messages/messages.h"
#include "core/program.h"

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
    EnsureFolder(p, root, maker);
    EnsureFolder(p, maker, family);
    s.GuruFilePath = family + "Guru.Tolvane";
    s.FamilyFilePath = family + "Brenmoor.Tolvane";
    EnsureFolder(p, maker, apps);
    EnsureFolder(p, apps, travelling);
    s.COMDataPath = travelling + "COMData.Tolvane";
    s.ListMailPath = travelling + "ListMail.Tolvane";
    s.ListWebPath = travelling + "ListWeb.Tolvane";
    s.USBDataPath = travelling + "USBData.Tolvane";
    s.ListUSBFilePath = travelling + "ListUSBFile.Tolvane";
    s.ListUSBFoldPath = travelling + "ListUSBFold.Tolvane";
    s.ListUSBProgPath = travelling + "ListUSBProg.Tolvane";
    s.DataLockPath = travelling + "Pexolar.lock";
    EnsureFolder(p, maker, computer);
    EnsureFolder(p, computer, perComputer);
    s.SetFilePath = perComputer + "Set.Tolvane";
    s.ListFilePath = perComputer + "ListFile.Tolvane";
    s.ListFoldPath = perComputer + "ListFold.Tolvane";
    s.ListProgPath = perComputer + "ListProg.Tolvane";
    for (const QString &folder : {family, travelling, perComputer}) {
      CheckWritable(p, folder);
    }
  });
}

void AtStartDeleteLeftoverWrites(Program &p) {
  // Nothing is changed on data folders that cannot be written.
  if (p.start.DataFolderReadOnly != 0) {
    return;
  }
  const SettingsState &s = p.settings;
  for (const QString *path :
       {&s.GuruFilePath, &s.FamilyFilePath, &s.COMDataPath, &s.ListMailPath, &s.ListWebPath,
        &s.USBDataPath, &s.ListUSBFilePath, &s.ListUSBFoldPath, &s.ListUSBProgPath, &s.SetFilePath,
        &s.ListFilePath, &s.ListFoldPath, &s.ListProgPath}) {
    if (path->isEmpty()) {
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
