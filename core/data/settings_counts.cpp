#include "core/data/settings_counts.h"

#include "core/data/records.h"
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

// Counts from field `from` on are not in the file: they come from the list files.
void TakeCountsFromLists(Program &p, const CountsFile &f, int from) {
  for (int i = std::max(from, 1); i <= f.lastFieldIndex; ++i) {
    const auto k = static_cast<std::size_t>(i - 1);
    *f.live[k] = ListFileLastIndex(p, *f.lists[k]);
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
  if (!p.platform.fs.FileExists(f.path)) {
    // The saved copy keeps its zeros, so the file is written at exit.
    TakeCountsFromLists(p, f, 1);
    return;
  }
  int fieldsRead = 0;
  int lastRead = -1;
  try {
    RecordReader reader = RecordReader::Load(p.platform.fs, f.path);
    for (int i = 0; i <= f.lastFieldIndex; ++i) {
      const int value = reader.Number();
      f.saved[static_cast<std::size_t>(i)] = value;
      if (i == 0) {
        lastRead = value;
      } else {
        *f.live[static_cast<std::size_t>(i - 1)] = value;
      }
      fieldsRead = i + 1;
      // A negative layout holds no field after the first.
      if (i == lastRead || lastRead < 0) {
        break;
      }
    }
  } catch (...) {
    // A file cut off is written whole at the next save, even when the counts it held and those
    // taken from the lists match the saved copy: left as it is, it would be reported at every
    // start. A layout of 0 is one this program never writes.
    f.saved[0] = 0;
    TakeCountsFromLists(p, f, fieldsRead);
    throw;
  }
  if (lastRead < f.lastFieldIndex) {
    addNew(p, std::max(lastRead, 0));
  }
  f.saved[0] = f.lastFieldIndex;
}

void CountsSave(Program &p, const CountsFile &f) {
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
  w.Save(p.platform.fs, f.path);
  // Only a file that was written counts as saved.
  std::copy(now.begin(), now.end(), f.saved.begin());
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
