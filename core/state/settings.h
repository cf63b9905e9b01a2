#pragma once
// The data file paths, the values the three settings files hold, the saved copies that decide
// whether a file is rewritten, and the preference options decoded from OptionBits. The live values
// start at their defaults, so a file cut off before its last field leaves the rest at them.
// ThemeIndex, the last field of Set.Tolvane, lives in the theme state.

#include <QSet>
#include <QString>

#include <array>
#include <map>

// The six preference options, by bit of OptionBits.
enum OptionBit : int {
  OptionBitStartWithWindows = 0,
  OptionBitShowAddURLAtStart = 1,
  OptionBitStartMinimized = 2,
  OptionBitWebFontBold = 3,
  OptionBitMainFontBold = 4,
  OptionBitAlwaysOnTop = 5,
};
constexpr int OptionBitCount = 6;

// Set.Tolvane, one field a line.
struct SetRecord {
  int LastFieldIndex = 0;
  int OptionBits = 0;
  int MainTopSaved = 0;
  int MainLeftSaved = 0;
  QString BrowseLastFolder;
  int LastIndexFile = 0;
  int LastIndexFold = 0;
  int LastIndexProg = 0;
  int OptionMainFontSize = 0;
  int OptionQuickDefaultItem = 0;
  int ThemeIndex = 0;
  bool operator==(const SetRecord &) const = default;
};
constexpr int SetLastFieldIndex = 10;

// A list's last index that is not known: its settings file did not hold it and its list file could
// not be counted. Stored as it is, it is counted again at the next start, as is any last index
// below -1; -1 itself would tell the Windows program, which reads a list by its count, that the
// list is empty.
constexpr int LastIndexUnknown = -2;
constexpr int COMDataLastFieldIndex = 2;
constexpr int USBDataLastFieldIndex = 3;

struct SettingsState {
  // Data files, set once by AtStartSetFileFolder. Per-computer data folder:
  QString SetFilePath;
  QString ListFilePath;
  QString ListFoldPath;
  QString ListProgPath;
  // Travelling data folder:
  QString COMDataPath;
  QString ListMailPath;
  QString ListWebPath;
  QString USBDataPath;
  QString ListUSBFilePath;
  QString ListUSBFoldPath;
  QString ListUSBProgPath;
  // The lock the running copy holds on its data, in the travelling folder that every copy
  // working on these data shares (it is no data file):
  QString DataLockPath;
  // Family folder, shared with the maker's other programs:
  QString GuruFilePath;
  QString FamilyFilePath;

  // Set.Tolvane (ThemeIndex: p.theme.ThemeIndex).
  int OptionBits = 57;
  int MainTopSaved = 0;
  int MainLeftSaved = 0;
  QString BrowseLastFolder;
  int LastIndexFile = -1;
  int LastIndexFold = -1;
  int LastIndexProg = -1;
  int OptionMainFontSize = 8;
  int OptionQuickDefaultItem = 2;
  // COMData.Tolvane.
  int LastIndexMail = -1;
  int LastIndexWeb = -1;
  // USBData.Tolvane (removable-drive mode only).
  int LastIndexUSBFile = -1;
  int LastIndexUSBFold = -1;
  int LastIndexUSBProg = -1;

  // The records as last read or written. SetSaved holds its first SetSavedFields fields only; a
  // copy holding fewer than all of them counts as changed, so a missing or cut-off file is
  // written at the next save.
  SetRecord SetSaved;
  int SetSavedFields = 0;
  // Set.Tolvane as read was damaged (a field that could not be read, a layout below 0, cut off):
  // it is written at the next save, kept as a damaged copy first (-1); or it is sound (0).
  int SetFileDamaged = 0;
  // The data files this run leaves as they are (files_left_alone.h), by path.
  QSet<QString> DataFilesLeftAlone;
  std::array<int, COMDataLastFieldIndex + 1> ComDataSaved{};
  std::array<int, USBDataLastFieldIndex + 1> USBDataSaved{};

  // The data files whose last write the system refused, by path: the reason it gave, and whether
  // the user was told. A file leaves when it is written.
  struct FileNotSaved {
    QString reason;
    bool told = false;
  };
  std::map<QString, FileNotSaved> FilesNotSaved;

  // The options decoded from OptionBits: 2 to the power i for each set bit i, else 0, and each
  // option as a 0/1 value.
  std::array<int, OptionBitCount> OptionBitValue{};
  int OptionStartWithWindows = 0;
  int OptionShowAddURLAtStart = 0;
  int OptionStartMinimized = 0;
  int OptionWebFontBold = 0;
  int OptionMainFontBold = 0;
  int OptionAlwaysOnTop = 0;
};
