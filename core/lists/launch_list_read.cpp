#include "core/lists/launch_list_read.h"

#include "core/data/files_left_alone.h"
#include "core/data/records.h"
#include "core/lists/launch_list_write.h"
#include "core/lists/list_damage.h"
#include "core/lists/list_file_records.h"
#include "core/lists/list_files.h"
#include "core/messages/message_trap.h"
#include "core/program.h"

#include <algorithm>

namespace {

using Records = std::vector<ListFileRecord>;

// Reads the file's records and hands them to take, in file order; take answers how many it took,
// fewer than all when a record ended the list. writtenFrom is the pair the file is written from:
// the file holds what it holds now. A file that cannot be read at all gives nothing and is left
// alone (files_left_alone.h); one holding a record that could not be read is repaired.
template <class Take, class Repair>
void ReadListFile(Program &p, const QString &file, const ListPair &writtenFrom, Take &&take,
                  Repair &&repair) {
  const auto readAsItIs = [&] { p.lists.ChangesOnDisk[file] = writtenFrom.Changes(); };
  // A file that cannot be used (one the settings' reader could not even count among them) was
  // reported, and stays as it is.
  if (DataFileLeftAlone(p, file) || !p.platform.fs.FileExists(file)) {
    readAsItIs();
    return;
  }
  const std::optional<QByteArray> bytes = ReadDataFile(p, file);
  if (!bytes) {
    readAsItIs();
    return;
  }
  const ListFileRecords records = ReadListRecords(*bytes);
  const bool ended = take(records.readable) < records.readable.size();
  readAsItIs();
  // A list ended early by a record it cannot take keeps that record and those after it in its
  // file too; the end is the file's own marker, not damage to repair. Until a repair succeeds, the
  // file is not written over unless its list changes, and then it is kept first.
  if (records.broken || ended) {
    MarkListFileDamaged(p, file, writtenFrom);
  }
  // A data folder that cannot be written, as the user was told, keeps the file as it is.
  if (records.broken && !ended && !p.start.DataFolderReadOnly) {
    repair();
  }
}

// Hands the records whose target is there to the pairs, all at once, and keeps the others aside
// for the file. paths are the records' paths as the program uses them.
void TakeRecords(Program &p, int g, const QString &file, Records::const_iterator first,
                 const QStringList &paths, std::initializer_list<ListPair *> pairs) {
  const std::vector<bool> there = ListTargetsExist(p, g, paths);
  std::vector<ListItemText> found;
  found.reserve(there.size());
  std::vector<ListRecordAside> aside;
  for (qsizetype i = 0; i < paths.size(); ++i) {
    const ListFileRecord &record = first[i];
    if (there[static_cast<std::size_t>(i)])
      found.push_back({record.name, paths[i]});
    else
      aside.push_back({record.name, record.line.toByteArray()});
  }
  for (ListPair *pair : pairs)
    pair->InsertAll(found);
  if (aside.empty())
    return;
  std::stable_sort(aside.begin(), aside.end(),
                   [](const ListRecordAside &a, const ListRecordAside &b) {
                     return NameList::SortsBefore(a.name, b.name);
                   });
  p.lists.RecordsAside[file] = std::move(aside);
}

} // namespace

void ActionLaunchListGet(Program &p, int g) {
  MessageTrap(p, QStringLiteral("Pexolar:Bug:ActionLaunchListGet"), [&] {
    ListPair &merged = p.lists.ListItem.at(static_cast<std::size_t>(g));
    const bool stored = g < StoredGroupCount;
    ListPair &written = stored ? p.lists.HDDItem.at(static_cast<std::size_t>(g)) : merged;
    const QString &file = ListFileOf(p, g);
    const auto take = [&](const Records &records) {
      QStringList paths;
      paths.reserve(static_cast<qsizetype>(records.size()));
      for (const ListFileRecord &r : records)
        paths << r.path;
      if (stored)
        TakeRecords(p, g, file, records.begin(), paths, {&merged, &written});
      else
        TakeRecords(p, g, file, records.begin(), paths, {&merged});
      return records.size();
    };
    ReadListFile(p, file, written, take, [&] { ActionLaunchListRepair(p, g); });
  });
}

void ActionLaunchListGetUSB(Program &p, int g) {
  MessageTrap(p, QStringLiteral("Pexolar:Bug:ActionLaunchListGetUSB"), [&] {
    ListPair &usb = p.lists.USBItem.at(static_cast<std::size_t>(g));
    const QString &file = ListUSBFileOf(p, g);
    const auto take = [&](const Records &records) {
      // An empty name or path ends the list.
      const auto end = std::find_if(records.begin(), records.end(), [](const ListFileRecord &r) {
        return r.name.isEmpty() || r.path.isEmpty();
      });
      QStringList paths;
      paths.reserve(static_cast<qsizetype>(end - records.begin()));
      for (auto r = records.begin(); r != end; ++r)
        paths << (r->path.startsWith(QLatin1Char('#')) ? p.start.ProgramDriveLetter + r->path.mid(1)
                                                       : r->path);
      TakeRecords(p, g, file, records.begin(), paths,
                  {&usb, &p.lists.ListItem[static_cast<std::size_t>(g)]});
      return static_cast<std::size_t>(end - records.begin());
    };
    ReadListFile(p, file, usb, take, [&] { ActionLaunchListRepairUSB(p, g); });
  });
}

void ActionLaunchListsLoad(Program &p) {
  for (int g = 0; g < GroupCount; ++g)
    ActionLaunchListGet(p, g);
  if (p.start.RunningFromRemovable == 0)
    return;
  for (int g = 0; g < StoredGroupCount; ++g)
    ActionLaunchListGetUSB(p, g);
}
