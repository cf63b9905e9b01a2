#include "core/lists/launch_list_read.h"

#include "core/data/records.h"
#include "core/lists/launch_list_checks.h"
#include "core/lists/list_damage.h"
#include "core/lists/list_file_records.h"
#include "core/lists/list_files.h"
#include "core/messages/message_trap.h"
#include "core/program.h"

#include <algorithm>

namespace {

using Records = std::vector<ListFileRecord>;

// Reads the file's records and hands them to take, in file order; take answers how many it took,
// fewer than all when a record ended the list. A damaged file (a broken record, fewer records than
// asked for, a failed read) gives what could be read and is then reported; writtenFrom is the
// pair the file is written from, whose state after the read tells at exit whether the user
// changed the list.
template <class Take>
void ReadListFile(Program &p, const QString &file, int last, const ListPair &writtenFrom,
                  Take &&take) {
  if (!p.platform.fs.FileExists(file))
    return;
  ListFileRecords records;
  try {
    records = ReadListRecords(p.platform.fs.ReadFile(file), last);
  } catch (...) {
    MarkListFileDamaged(p, file, writtenFrom);
    throw;
  }
  const bool ended = take(records.readable) < records.readable.size();
  // A list ended early by a record it cannot take keeps that record and those after it in its
  // file too; the end is the file's own marker, not damage to report.
  if (records.broken || records.shortOfCount || ended) {
    MarkListFileDamaged(p, file, writtenFrom);
  }
  if ((records.broken || records.shortOfCount) && !ended) {
    throw RecordError("the list file is damaged");
  }
}

} // namespace

void ActionLaunchListGet(Program &p, int g, int last) {
  MessageTrap(p, QStringLiteral("Pexolar:Bug:ActionLaunchListGet"), [&] {
    ListPair &merged = p.lists.ListItem[static_cast<std::size_t>(g)];
    ListPair &written =
        g < StoredGroupCount ? p.lists.HDDItem[static_cast<std::size_t>(g)] : merged;
    ReadListFile(p, ListFileOf(p, g), last, written, [&](const Records &records) {
      QStringList paths;
      paths.reserve(static_cast<qsizetype>(records.size()));
      for (const ListFileRecord &r : records)
        paths << r.path;
      const std::vector<bool> there = ListTargetsExist(p, g, paths);
      for (std::size_t i = 0; i < records.size(); ++i) {
        if (!there[i])
          continue;
        merged.Insert(records[i].name, records[i].path);
        if (g < StoredGroupCount)
          p.lists.HDDItem[static_cast<std::size_t>(g)].Insert(records[i].name, records[i].path);
      }
      return records.size();
    });
  });
}

void ActionLaunchListGetUSB(Program &p, int g, int last) {
  MessageTrap(p, QStringLiteral("Pexolar:Bug:ActionLaunchListGetUSB"), [&] {
    ListPair &usb = p.lists.USBItem.at(static_cast<std::size_t>(g));
    ReadListFile(p, ListUSBFileOf(p, g), last, usb, [&](const Records &records) {
      // An empty name or path ends the list.
      const auto end = std::find_if(records.begin(), records.end(), [](const ListFileRecord &r) {
        return r.name.isEmpty() || r.path.isEmpty();
      });
      QStringList paths;
      paths.reserve(static_cast<qsizetype>(end - records.begin()));
      for (auto r = records.begin(); r != end; ++r)
        paths << (r->path.startsWith(QLatin1Char('#')) ? p.start.ProgramDriveLetter + r->path.mid(1)
                                                       : r->path);
      const std::vector<bool> there = ListTargetsExist(p, g, paths);
      for (qsizetype i = 0; i < paths.size(); ++i) {
        if (!there[static_cast<std::size_t>(i)])
          continue;
        const QString &name = records[static_cast<std::size_t>(i)].name;
        usb.Insert(name, paths[i]);
        p.lists.ListItem[static_cast<std::size_t>(g)].Insert(name, paths[i]);
      }
      return static_cast<std::size_t>(end - records.begin());
    });
  });
}

void ActionLaunchListsLoad(Program &p) {
  for (int g = 0; g < GroupCount; ++g) {
    if (LastIndexOf(p, g) > -1)
      ActionLaunchListGet(p, g, LastIndexOf(p, g));
  }
  if (p.start.RunningFromRemovable == 0)
    return;
  for (int g = 0; g < StoredGroupCount; ++g) {
    if (LastIndexUSBOf(p, g) > -1)
      ActionLaunchListGetUSB(p, g, LastIndexUSBOf(p, g));
  }
}
