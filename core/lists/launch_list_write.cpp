#include "core/lists/launch_list_write.h"

#include "core/data/damaged_copy.h"
#include "core/data/file_saves.h"
#include "core/data/records.h"
#include "core/data/settings.h"
#include "core/data/settings_counts.h"
#include "core/lists/list_damage.h"
#include "core/lists/list_files.h"
#include "core/messages/message_trap.h"
#include "core/messages/messages.h"
#include "core/program.h"

#include <stdexcept>

namespace {

// A list file with the pair written to it and its stored last index.
struct ListFile {
  const ListPair &pair;
  const QString &file;
  int &lastIndex;
  QString hashedLetter; // the letter written as "#"; none outside the removable-drive files
  void (*saveCount)(Program &);
};

ListFile FileOfGroup(Program &p, int g) {
  const bool stored = g >= 0 && g < StoredGroupCount;
  const ListPair &pair = stored ? p.lists.HDDItem[static_cast<std::size_t>(g)]
                                : p.lists.ListItem.at(static_cast<std::size_t>(g));
  return {pair,
          ListFileOf(p, g),
          LastIndexOf(p, g),
          {},
          stored ? ControlDataSaveChoices : ControlComDataSave};
}

ListFile USBFileOfGroup(Program &p, int g) {
  return {p.lists.USBItem.at(static_cast<std::size_t>(g)), ListUSBFileOf(p, g),
          LastIndexUSBOf(p, g), p.start.ProgramDriveLetter, ControlUSBDataSave};
}

// The records of the file: the pair's entries and the records kept aside, in name order.
RecordWriter RecordsOf(const Program &p, const ListFile &f, int &records) {
  static const std::vector<ListRecordAside> none;
  const auto found = p.lists.RecordsAside.find(f.file);
  const std::vector<ListRecordAside> &aside =
      found == p.lists.RecordsAside.end() ? none : found->second;
  RecordWriter w;
  std::size_t next = 0;
  const auto writeAsideBefore = [&](const QString *name) {
    for (; next < aside.size() && (!name || NameList::SortsBefore(aside[next].name, *name)); ++next)
      w.RawRecord(aside[next].line);
  };
  for (int i = 0; i < f.pair.Count(); ++i) {
    const QString &name = f.pair.Names.At(i);
    writeAsideBefore(&name);
    QString path = f.pair.Paths.At(i);
    if (!f.hashedLetter.isEmpty() && path.left(1) == f.hashedLetter)
      path = QLatin1Char('#') + path.mid(1);
    w.Text(name).Text(path).EndRecord();
  }
  writeAsideBefore(nullptr);
  records = f.pair.Count() + static_cast<int>(aside.size());
  return w;
}

// Writes the file from its pair and sets its stored last index; a list with nothing to hold
// creates no file.
void WriteListFile(Program &p, const ListFile &f) {
  int records = 0;
  const RecordWriter w = RecordsOf(p, f, records);
  if (records > 0 || p.platform.fs.FileExists(f.file))
    w.Save(p.platform.fs, f.file);
  f.lastIndex = records - 1;
  p.lists.ChangesOnDisk[f.file] = f.pair.Changes();
}

// Whether the file holds what the pair holds: the pair did not change since the file was read or
// written.
bool OnDisk(const Program &p, const ListFile &f) {
  const auto found = p.lists.ChangesOnDisk.find(f.file);
  return found != p.lists.ChangesOnDisk.end() && found->second == f.pair.Changes();
}

// A file whose read found damage is never written over with what could be read of it.
void SaveListFile(Program &p, const ListFile &f) {
  if (OnDisk(p, f))
    return;
  SaveDataFile(p, f.file, [&] {
    if (ReleaseDamagedListFile(p, f.file, f.pair))
      WriteListFile(p, f);
  });
}

void RepairListFile(Program &p, const ListFile &f) {
  QString copy;
  const bool repaired = SaveDataFile(p, f.file, [&] {
    copy = KeepDamagedCopy(p.platform.fs, f.file);
    p.lists.DamagedFiles.erase(f.file);
    WriteListFile(p, f);
  });
  if (!repaired)
    return;
  f.saveCount(p);
  MessageProcessNaming(p, QStringLiteral("MessageListFileRepaired"),
                       f.file + QStringLiteral("\r\n") + copy);
}

int StoredGroupOfText(const QString &g) {
  for (int group = 0; group < StoredGroupCount; ++group) {
    if (g == QString::number(group))
      return group;
  }
  throw std::out_of_range("removable-drive list group");
}

} // namespace

void ActionLaunchListSave(Program &p, int g) {
  MessageTrap(p, QStringLiteral("Pexolar:Bug:ActionLaunchListSave"),
              [&] { SaveListFile(p, FileOfGroup(p, g)); });
}

void ActionLaunchListSaveUSB(Program &p, const QString &g) {
  MessageTrap(p, QStringLiteral("Pexolar:Bug:ActionLaunchListSaveUSB"),
              [&] { SaveListFile(p, USBFileOfGroup(p, StoredGroupOfText(g))); });
}

void ActionLaunchListsSaveUSB(Program &p) {
  for (int g = 0; g < StoredGroupCount; ++g)
    ActionLaunchListSaveUSB(p, QString::number(g));
}

void ActionLaunchListsSave(Program &p) {
  for (int g = 0; g < GroupCount; ++g)
    ActionLaunchListSave(p, g);
}

void ActionLaunchListRepair(Program &p, int g) {
  MessageTrap(p, QStringLiteral("Pexolar:Bug:ActionLaunchListGet"),
              [&] { RepairListFile(p, FileOfGroup(p, g)); });
}

void ActionLaunchListRepairUSB(Program &p, int g) {
  MessageTrap(p, QStringLiteral("Pexolar:Bug:ActionLaunchListGetUSB"),
              [&] { RepairListFile(p, USBFileOfGroup(p, g)); });
}
