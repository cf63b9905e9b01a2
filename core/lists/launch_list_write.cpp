#include "core/lists/launch_list_write.h"

#include "core/data/records.h"
#include "core/lists/list_damage.h"
#include "core/lists/list_files.h"
#include "core/messages/message_trap.h"
#include "core/program.h"

#include <stdexcept>

namespace {

// Writes entries 0..last; with a drive letter, a path that begins with it is written with "#".
// A damaged file is never written over with what could be read of it.
void SavePair(Program &p, const ListPair &pair, const QString &file, int last,
              const QString &hashedLetter = {}) {
  if (!ListFileIntact(p, file))
    return;
  RecordWriter records;
  for (int i = 0; i <= last; ++i) {
    QString path = pair.Paths.At(i);
    if (!hashedLetter.isEmpty() && path.left(1) == hashedLetter)
      path = QLatin1Char('#') + path.mid(1);
    records.Text(pair.Names.At(i)).Text(path).EndRecord();
  }
  records.Save(p.platform.fs, file);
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

void ActionLaunchListSave(Program &p, int g, int last) {
  MessageTrap(p, QStringLiteral("Pexolar:Bug:ActionLaunchListSave"),
              [&] { SavePair(p, SavedPairOf(p, g), ListFileOf(p, g), last); });
}

void ActionLaunchListSaveUSB(Program &p, const QString &g, int last) {
  MessageTrap(p, QStringLiteral("Pexolar:Bug:ActionLaunchListSaveUSB"), [&] {
    const int group = StoredGroupOfText(g);
    SavePair(p, p.lists.USBItem[static_cast<std::size_t>(group)], ListUSBFileOf(p, group), last,
             p.start.ProgramDriveLetter);
  });
}

// A damaged file whose list did not change keeps its stored last index, and is not written.
void ActionLaunchListsCountUSB(Program &p) {
  for (int g = 0; g < StoredGroupCount; ++g) {
    const ListPair &pair = p.lists.USBItem[static_cast<std::size_t>(g)];
    if (ReleaseDamagedListFile(p, ListUSBFileOf(p, g), pair))
      LastIndexUSBOf(p, g) = pair.Paths.Count() - 1;
  }
}

void ActionLaunchListsSaveUSB(Program &p) {
  for (int g = 0; g < StoredGroupCount; ++g) {
    if (LastIndexUSBOf(p, g) > -1)
      ActionLaunchListSaveUSB(p, QString::number(g), LastIndexUSBOf(p, g));
  }
}

void ActionLaunchListsCount(Program &p) {
  for (int g = 0; g < GroupCount; ++g) {
    const ListPair &pair = SavedPairOf(p, g);
    if (ReleaseDamagedListFile(p, ListFileOf(p, g), pair))
      LastIndexOf(p, g) = pair.Paths.Count() - 1;
  }
}

void ActionLaunchListsSave(Program &p) {
  for (int g = 0; g < GroupCount; ++g) {
    if (LastIndexOf(p, g) > -1)
      ActionLaunchListSave(p, g, LastIndexOf(p, g));
  }
}
