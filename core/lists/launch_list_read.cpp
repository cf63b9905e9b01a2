#include "core/lists/launch_list_read.h"

#include "core/data/records.h"
#include "core/lists/launch_list_checks.h"
#include "core/lists/list_damage.h"
#include "core/lists/list_file_records.h"
#include "core/lists/list_files.h"
#include "core/messages/message_trap.h"
#include "core/program.h"

namespace {

// Reads the file's records and hands each to take, in file order, until take says to stop. A
// damaged file (a broken record, fewer records than asked for, a failed read) gives what could be
// read and is then reported; writtenFrom is the pair the file is written from, whose state after
// the read tells at exit whether the user changed the list.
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
  bool ended = false;
  for (const ListFileRecord &record : records.readable) {
    if (!take(record)) {
      ended = true;
      break;
    }
  }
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
    const platform::CheckingMany checks(p.platform.fs);
    ListPair &merged = p.lists.ListItem[static_cast<std::size_t>(g)];
    ListPair &written =
        g < StoredGroupCount ? p.lists.HDDItem[static_cast<std::size_t>(g)] : merged;
    ReadListFile(p, ListFileOf(p, g), last, written, [&](const ListFileRecord &r) {
      if (!ListTargetExists(p, g, r.path))
        return true;
      merged.Insert(r.name, r.path);
      if (g < StoredGroupCount)
        p.lists.HDDItem[static_cast<std::size_t>(g)].Insert(r.name, r.path);
      return true;
    });
  });
}

void ActionLaunchListGetUSB(Program &p, int g, int last) {
  MessageTrap(p, QStringLiteral("Pexolar:Bug:ActionLaunchListGetUSB"), [&] {
    const platform::CheckingMany checks(p.platform.fs);
    ListPair &usb = p.lists.USBItem.at(static_cast<std::size_t>(g));
    ReadListFile(p, ListUSBFileOf(p, g), last, usb, [&](const ListFileRecord &r) {
      // An empty name or path ends the list.
      if (r.name.isEmpty() || r.path.isEmpty())
        return false;
      QString path = r.path;
      if (path.startsWith(QLatin1Char('#')))
        path = p.start.ProgramDriveLetter + path.mid(1);
      if (!ListTargetExists(p, g, path))
        return true;
      usb.Insert(r.name, path);
      p.lists.ListItem[static_cast<std::size_t>(g)].Insert(r.name, path);
      return true;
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
