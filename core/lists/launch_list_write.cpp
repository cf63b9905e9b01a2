#include "core/lists/launch_list_write.h"

#include "core/data/files_left_alone.h"
#include "core/data/records.h"
#include "core/lists/list_damage.h"
#include "core/lists/list_files.h"
#include "core/messages/message_trap.h"
#include "core/program.h"

#include <stdexcept>

namespace {

// The records of the file: the pair's entries and the records kept aside, in name order.
RecordWriter RecordsOf(const Program &p, const ListPair &pair, const QString &file,
                       const QString &hashedLetter, int &records) {
  static const std::vector<ListRecordAside> none;
  const auto found = p.lists.RecordsAside.find(file);
  const std::vector<ListRecordAside> &aside =
      found == p.lists.RecordsAside.end() ? none : found->second;
  RecordWriter w;
  std::size_t next = 0;
  const auto writeAsideBefore = [&](const QString *name) {
    for (; next < aside.size() && (!name || NameList::SortsBefore(aside[next].name, *name)); ++next)
      w.RawRecord(aside[next].line);
  };
  for (int i = 0; i < pair.Count(); ++i) {
    const QString &name = pair.Names.At(i);
    writeAsideBefore(&name);
    QString path = pair.Paths.At(i);
    if (!hashedLetter.isEmpty() && path.left(1) == hashedLetter)
      path = QLatin1Char('#') + path.mid(1);
    w.Text(name).Text(path).EndRecord();
  }
  writeAsideBefore(nullptr);
  records = pair.Count() + static_cast<int>(aside.size());
  return w;
}

// Writes the file of the pair and sets its stored last index. A file whose read found damage is
// never written over with what could be read of it; a list with nothing to hold creates no file.
void SavePair(Program &p, const ListPair &pair, const QString &file, int &lastIndex,
              const QString &hashedLetter = {}) {
  if (DataFileLeftAlone(p, file) || !ReleaseDamagedListFile(p, file, pair))
    return;
  int records = 0;
  const RecordWriter w = RecordsOf(p, pair, file, hashedLetter, records);
  if (records > 0 || p.platform.fs.FileExists(file))
    w.Save(p.platform.fs, file);
  lastIndex = records - 1;
}

int StoredGroupOfText(const QString &g) {
  for (int group = 0; group < StoredGroupCount; ++group) {
    if (g == QString::number(group))
      return group;
  }
  throw std::out_of_range("removable-drive list group");
}

// The pair whose entries stand in the file of group g.
const ListPair &SavedPairOf(const Program &p, int g) {
  if (g >= 0 && g < StoredGroupCount)
    return p.lists.HDDItem[static_cast<std::size_t>(g)];
  return p.lists.ListItem.at(static_cast<std::size_t>(g));
}

} // namespace

void ActionLaunchListSave(Program &p, int g) {
  MessageTrap(p, QStringLiteral("Pexolar:Bug:ActionLaunchListSave"),
              [&] { SavePair(p, SavedPairOf(p, g), ListFileOf(p, g), LastIndexOf(p, g)); });
}

void ActionLaunchListSaveUSB(Program &p, const QString &g) {
  MessageTrap(p, QStringLiteral("Pexolar:Bug:ActionLaunchListSaveUSB"), [&] {
    const int group = StoredGroupOfText(g);
    SavePair(p, p.lists.USBItem[static_cast<std::size_t>(group)], ListUSBFileOf(p, group),
             LastIndexUSBOf(p, group), p.start.ProgramDriveLetter);
  });
}

void ActionLaunchListsSaveUSB(Program &p) {
  for (int g = 0; g < StoredGroupCount; ++g)
    ActionLaunchListSaveUSB(p, QString::number(g));
}

void ActionLaunchListsSave(Program &p) {
  for (int g = 0; g < GroupCount; ++g)
    ActionLaunchListSave(p, g);
}
