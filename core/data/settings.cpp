#include "core/data/settings.h"

#include "core/data/damaged_copy.h"
#include "core/data/file_saves.h"
#include "core/data/files_left_alone.h"
#include "core/data/records.h"
#include "core/data/registry.h"
#include "core/data/settings_fields.h"
#include "core/data/settings_list_count.h"
#include "core/messages/message_trap.h"
#include "core/program.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {

constexpr int SetFieldCount = SetLastFieldIndex + 1;

SetRecord SetDefaults(int removable) {
  return {SetLastFieldIndex, removable ? 56 : 57, 0, 0, QString(), -1, -1, -1, 8, 2, 0};
}

SetRecord LiveSetRecord(const Program &p) {
  const SettingsState &s = p.settings;
  return {SetLastFieldIndex,        s.OptionBits,       s.MainTopSaved,
          s.MainLeftSaved,          s.BrowseLastFolder, s.LastIndexFile,
          s.LastIndexFold,          s.LastIndexProg,    s.OptionMainFontSize,
          s.OptionQuickDefaultItem, p.theme.ThemeIndex};
}

// The fixed-drive lists' last indexes (fields 5 to 7) that the file did not hold (from field
// `from` on), or held below -1, are counted in their list files. A list file that cannot be read
// leaves its index as it was, LastIndexUnknown where the file did not hold it.
void TakeLastIndexesFromLists(Program &p, SetRecord &r, int from) {
  const SettingsState &s = p.settings;
  constexpr int firstField = 5;
  const std::pair<int SetRecord::*, const QString *> fields[] = {
      {&SetRecord::LastIndexFile, &s.ListFilePath},
      {&SetRecord::LastIndexFold, &s.ListFoldPath},
      {&SetRecord::LastIndexProg, &s.ListProgPath},
  };
  for (int i = firstField; i < firstField + 3; ++i) {
    const auto &[field, path] = fields[i - firstField];
    if (i >= from) {
      r.*field = LastIndexUnknown;
    }
    if (r.*field < -1) {
      CountListFile(p, *path, r.*field);
    }
  }
}

// Every field but the first, which is the file's layout and has no live value. The saved copy
// keeps what the file held, so a value no choice stands for is set right at the next save.
void SetLive(Program &p, const SetRecord &r) {
  SettingsState &s = p.settings;
  s.OptionBits = r.OptionBits;
  s.MainTopSaved = r.MainTopSaved;
  s.MainLeftSaved = r.MainLeftSaved;
  s.BrowseLastFolder = r.BrowseLastFolder;
  s.LastIndexFile = r.LastIndexFile;
  s.LastIndexFold = r.LastIndexFold;
  s.LastIndexProg = r.LastIndexProg;
  s.OptionMainFontSize = MainFontSizeInRange(r.OptionMainFontSize);
  s.OptionQuickDefaultItem = QuickGroupInRange(r.OptionQuickDefaultItem);
  p.theme.ThemeIndex = ThemeInRange(r.ThemeIndex);
}

constexpr int SetTextField = 4;

void SetField(SetRecord &r, int i, const SettingsFields &fields) {
  if (i == SetTextField) {
    r.BrowseLastFolder = fields.text;
    return;
  }
  int *numbers[SetFieldCount] = {&r.LastFieldIndex,         &r.OptionBits,    &r.MainTopSaved,
                                 &r.MainLeftSaved,          nullptr,          &r.LastIndexFile,
                                 &r.LastIndexFold,          &r.LastIndexProg, &r.OptionMainFontSize,
                                 &r.OptionQuickDefaultItem, &r.ThemeIndex};
  *numbers[i] = fields.numbers.at(static_cast<std::size_t>(i));
}

// A last index that could not be read is counted in its list file; any other field keeps its
// default.
void SetUnreadableField(SetRecord &r, int i) {
  int SetRecord::*const lastIndexes[] = {&SetRecord::LastIndexFile, &SetRecord::LastIndexFold,
                                         &SetRecord::LastIndexProg};
  constexpr int firstLastIndex = 5;
  if (i >= firstLastIndex && i < firstLastIndex + 3) {
    r.*lastIndexes[i - firstLastIndex] = LastIndexUnknown;
  }
}

// Fields 0 to last from head, the others from tail.
SetRecord MergeSetFields(const SetRecord &head, const SetRecord &tail, int last) {
  const auto from = [&](int i) -> const SetRecord & { return i <= last ? head : tail; };
  SetRecord r;
  r.LastFieldIndex = from(0).LastFieldIndex;
  r.OptionBits = from(1).OptionBits;
  r.MainTopSaved = from(2).MainTopSaved;
  r.MainLeftSaved = from(3).MainLeftSaved;
  r.BrowseLastFolder = from(4).BrowseLastFolder;
  r.LastIndexFile = from(5).LastIndexFile;
  r.LastIndexFold = from(6).LastIndexFold;
  r.LastIndexProg = from(7).LastIndexProg;
  r.OptionMainFontSize = from(8).OptionMainFontSize;
  r.OptionQuickDefaultItem = from(9).OptionQuickDefaultItem;
  r.ThemeIndex = from(10).ThemeIndex;
  return r;
}

// The bar's position and the folder the Add Item / Open pane shows follow the use of the program,
// not a choice of the user: differing alone, they wait for the exit.
bool OnlyPlacesDiffer(const SetRecord &saved, SetRecord now) {
  now.MainTopSaved = saved.MainTopSaved;
  now.MainLeftSaved = saved.MainLeftSaved;
  now.BrowseLastFolder = saved.BrowseLastFolder;
  return now == saved;
}

void SaveSetFile(Program &p, bool placesWait) {
  MessageTrap(p, QStringLiteral("Pexolar:Bug:ControlDataSave"), [&] {
    SettingsState &s = p.settings;
    // Nothing of this run is kept, as the user was told.
    if (p.start.DataFolderReadOnly || DataFileLeftAlone(p, s.SetFilePath)) {
      return;
    }
    if (p.start.RunningFromRemovable) {
      s.BrowseLastFolder.clear();
    }
    const SetRecord now = LiveSetRecord(p);
    // A damaged file is written whole at the next save, kept as a damaged copy first: left as it
    // is, it would be reported at every start.
    if (!s.SetFileDamaged && s.SetSavedFields == SetFieldCount &&
        (s.SetSaved == now || (placesWait && OnlyPlacesDiffer(s.SetSaved, now)))) {
      return;
    }
    RecordWriter w;
    w.Number(now.LastFieldIndex).EndRecord();
    w.Number(now.OptionBits).EndRecord();
    w.Number(now.MainTopSaved).EndRecord();
    w.Number(now.MainLeftSaved).EndRecord();
    w.Text(now.BrowseLastFolder).EndRecord();
    w.Number(now.LastIndexFile).EndRecord();
    w.Number(now.LastIndexFold).EndRecord();
    w.Number(now.LastIndexProg).EndRecord();
    w.Number(now.OptionMainFontSize).EndRecord();
    w.Number(now.OptionQuickDefaultItem).EndRecord();
    w.Number(now.ThemeIndex).EndRecord();
    SaveDataFile(p, s.SetFilePath, [&] {
      KeepDamagedCopyOnce(p.platform.fs, s.SetFilePath, s.SetFileDamaged);
      w.Save(p.platform.fs, s.SetFilePath);
      // Only a file that was written counts as saved, so a refused write is tried again later.
      s.SetSaved = now;
      s.SetSavedFields = SetFieldCount;
    });
  });
}

} // namespace

int ThemeInRange(int t) { return t >= 0 && t < ThemeCount ? t : 0; }

int QuickGroupInRange(int group) {
  return group >= 0 && group <= QuickGroupNone ? group : QuickGroupNone;
}

int MainFontSizeInRange(int size) {
  constexpr int firstSize = 8;
  constexpr std::array<int, 6> rounded = {8, 8, 10, 12, 12, 12}; // sizes 8 to 13
  if (size < firstSize || size >= firstSize + static_cast<int>(rounded.size())) {
    return firstSize;
  }
  return rounded[static_cast<std::size_t>(size - firstSize)];
}

void ControlDataGet(Program &p, int removable) {
  MessageTrap(p, QStringLiteral("Pexolar:Bug:ControlDataGet"), [&] {
    SettingsState &s = p.settings;
    if (!DataFileLeftAlone(p, s.SetFilePath) && !p.platform.fs.FileExists(s.SetFilePath)) {
      ControlDataCreateNow(p, removable);
      return;
    }
    // Fields a cut-off file does not hold keep their defaults, but for the lists' last indexes.
    SetRecord record = SetDefaults(removable);
    SetLive(p, record);
    // A file that cannot be used leaves the defaults in memory, and is never written over.
    const std::optional<QByteArray> bytes = ReadDataFile(p, s.SetFilePath);
    if (!bytes) {
      TakeLastIndexesFromLists(p, record, 0);
      SetLive(p, record);
      return;
    }
    const SettingsFields fields = ReadSettingsFields(*bytes, SetLastFieldIndex, SetTextField);
    // Each field stands on its own: one that cannot be read keeps its default, and the fields
    // after it are read.
    for (int i = 0; i < fields.read; ++i) {
      if (fields.unreadable.contains(i)) {
        SetUnreadableField(record, i);
      } else {
        SetField(record, i, fields);
      }
    }
    s.SetSaved = record;
    s.SetSavedFields = fields.read;
    s.SetFileDamaged = fields.damaged ? -1 : 0;
    // A last index below -1 is taken as missing; the saved copy keeps it, so the file is written
    // again with the count.
    TakeLastIndexesFromLists(p, record, fields.damaged ? fields.read : SetFieldCount);
    SetLive(p, record);
    if (fields.damaged) {
      throw RecordError("Set.Tolvane holds a field that cannot be read, or ends before its last");
    }
    const int lastRead = record.LastFieldIndex;
    if (lastRead < SetLastFieldIndex) {
      ControlDataAddNew(p, std::max(lastRead, 0));
      ControlDataSave(p);
    }
    s.SetSaved.LastFieldIndex = SetLastFieldIndex;
  });
}

void ControlDataCreateNow(Program &p, int removable) {
  MessageTrap(p, QStringLiteral("Pexolar:Bug:ControlDataCreateNow"), [&] {
    SetRecord record = SetDefaults(removable);
    SetLive(p, record);
    if (!removable) {
      RegistryAct(p, RegistryWrite, RunAtStartValueName, p.start.AppExePath);
    }
    TakeLastIndexesFromLists(p, record, 0);
    SetLive(p, record);
  });
}

void ControlDataAddNew(Program &p, int lastRead) {
  MessageTrap(p, QStringLiteral("Pexolar:Bug:ControlDataAddNew"), [&] {
    SettingsState &s = p.settings;
    SetRecord missing = SetDefaults(p.start.RunningFromRemovable);
    TakeLastIndexesFromLists(p, missing, lastRead + 1);
    s.SetSaved = MergeSetFields(s.SetSaved, missing, lastRead);
    s.SetSavedFields = SetFieldCount;
    SetLive(p, MergeSetFields(LiveSetRecord(p), missing, lastRead));
  });
}

void ControlDataSave(Program &p) { SaveSetFile(p, false); }

void ControlDataSaveChoices(Program &p) { SaveSetFile(p, true); }
