#include "core/data/settings_counts.h"

#include "core/data/file_saves.h"
#include "core/data/files_left_alone.h"
#include "core/data/records.h"
#include "core/data/settings_fields.h"
#include "core/data/settings_list_count.h"
#include "core/messages/message_trap.h"
#include "core/program.h"

#include <algorithm>
#include <span>
#include <vector>

namespace {

// One list-count file: field 0 is its layout, field i its count of the list in lists[i - 1].
struct CountsFile {
  const QString &path;
  int lastFieldIndex;
  std::vector<int *> live;
  std::vector<const QString *> lists;
  std::span<int> saved;
};

CountsFile ComData(Program &p) {
  SettingsState &s = p.settings;
  return {s.COMDataPath,
          COMDataLastFieldIndex,
          {&s.LastIndexMail, &s.LastIndexWeb},
          {&s.ListMailPath, &s.ListWebPath},
          s.ComDataSaved};
}

CountsFile USBData(Program &p) {
  SettingsState &s = p.settings;
  return {s.USBDataPath,
          USBDataLastFieldIndex,
          {&s.LastIndexUSBFile, &s.LastIndexUSBFold, &s.LastIndexUSBProg},
          {&s.ListUSBFilePath, &s.ListUSBFoldPath, &s.ListUSBProgPath},
          s.USBDataSaved};
}

// Counts from field `from` on are not in the file, and counts below -1 are taken as missing:
// they come from the list files. A list file that cannot be read leaves its count as it was,
// LastIndexUnknown where the file did not hold it.
void TakeCountsFromLists(Program &p, const CountsFile &f, int from) {
  for (int i = 1; i <= f.lastFieldIndex; ++i) {
    const auto k = static_cast<std::size_t>(i - 1);
    if (i >= from) {
      *f.live[k] = LastIndexUnknown;
    }
    if (*f.live[k] < -1) {
      CountListFile(p, *f.lists[k], *f.live[k]);
    }
  }
}

void CountsAddNew(Program &p, const CountsFile &f, int lastRead) {
  if (lastRead < 0) {
    f.saved[0] = f.lastFieldIndex;
  }
  TakeCountsFromLists(p, f, lastRead + 1);
  for (int i = std::max(lastRead + 1, 1); i <= f.lastFieldIndex; ++i) {
    f.saved[static_cast<std::size_t>(i)] = *f.live[static_cast<std::size_t>(i - 1)];
  }
}

void CountsGet(Program &p, const CountsFile &f, void (*addNew)(Program &, int)) {
  // A missing file: the saved copy keeps its zeros, so the file is written at exit. A file that
  // cannot be used: the same counts, but it is never written over.
  const bool missing = !DataFileLeftAlone(p, f.path) && !p.platform.fs.FileExists(f.path);
  const std::optional<QByteArray> bytes = missing ? std::nullopt : ReadDataFile(p, f.path);
  if (!bytes) {
    TakeCountsFromLists(p, f, 1);
    return;
  }
  const SettingsFields fields = ReadSettingsFields(*bytes, f.lastFieldIndex);
  // A count that cannot be read is counted in its list file; the others stand.
  for (int i = 0; i < fields.read; ++i) {
    const int value = fields.unreadable.contains(i) && i > 0
                          ? LastIndexUnknown
                          : fields.numbers[static_cast<std::size_t>(i)];
    f.saved[static_cast<std::size_t>(i)] = value;
    if (i > 0) {
      *f.live[static_cast<std::size_t>(i - 1)] = value;
    }
  }
  if (fields.damaged) {
    // A file cut off is written whole at the next save, even when the counts it held and those
    // taken from the lists match the saved copy: left as it is, it would be reported at every
    // start. A layout of 0 is one this program never writes.
    f.saved[0] = 0;
    TakeCountsFromLists(p, f, fields.read);
    throw RecordError("a count file ends before its last field");
  }
  TakeCountsFromLists(p, f, f.lastFieldIndex + 1);
  const int lastRead = fields.numbers.front();
  if (lastRead < f.lastFieldIndex) {
    addNew(p, std::max(lastRead, 0));
  }
  f.saved[0] = f.lastFieldIndex;
}

void CountsSave(Program &p, const CountsFile &f) {
  if (DataFileLeftAlone(p, f.path)) {
    return;
  }
  std::vector<int> now{f.lastFieldIndex};
  for (const int *count : f.live) {
    now.push_back(*count);
  }
  if (std::equal(now.begin(), now.end(), f.saved.begin(), f.saved.end())) {
    return;
  }
  RecordWriter w;
  for (const int value : now) {
    w.Number(value).EndRecord();
  }
  SaveDataFile(p, f.path, [&] {
    w.Save(p.platform.fs, f.path);
    // Only a file that was written counts as saved.
    std::copy(now.begin(), now.end(), f.saved.begin());
  });
}

} // namespace

void ControlComDataGet(Program &p) {
  MessageTrap(p, QStringLiteral("Pexolar:Bug:ControlComDataGet"),
              [&] { CountsGet(p, ComData(p), ControlComDataAddNew); });
}

void ControlComDataAddNew(Program &p, int lastRead) {
  MessageTrap(p, QStringLiteral("Pexolar:Bug:ControlComDataAddNew"),
              [&] { CountsAddNew(p, ComData(p), lastRead); });
}

void ControlComDataSave(Program &p) {
  MessageTrap(p, QStringLiteral("Pexolar:Bug:ControlComDataSave"),
              [&] { CountsSave(p, ComData(p)); });
}

void ControlUSBDataGet(Program &p) {
  MessageTrap(p, QStringLiteral("Pexolar:Bug:ControlUSBDataGet"),
              [&] { CountsGet(p, USBData(p), ControlUSBDataAddNew); });
}

void ControlUSBDataAddNew(Program &p, int lastRead) {
  MessageTrap(p, QStringLiteral("Pexolar:Bug:ControlUSBDataAddNew"),
              [&] { CountsAddNew(p, USBData(p), lastRead); });
}

void ControlUSBDataSave(Program &p) {
  MessageTrap(p, QStringLiteral("Pexolar:Bug:ControlUSBDataSave"),
              [&] { CountsSave(p, USBData(p)); });
}
