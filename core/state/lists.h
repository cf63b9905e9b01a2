#pragma once
// The five launch lists. Every item has a place in its group's merged pair (the lists that
// completion, execution, the Launch List pane and the QuickLauncher read); File, Folder and
// Program items also stand in exactly one storage pair: on the program's removable drive (USB)
// or anywhere else (HDD). Windows mirror the pairs by observing their lists.

#include "core/lists/list_pair.h"

#include <QByteArray>
#include <QStringList>

#include <array>
#include <cstdint>
#include <map>
#include <vector>

// The groups of launch items; the same numbers index the lists, their files and group buttons.
enum ItemGroup : int {
  GroupFile = 0,
  GroupFolder = 1,
  GroupProgram = 2,
  GroupEmail = 3,
  GroupWebURL = 4,
};
constexpr int GroupCount = 5;
constexpr int StoredGroupCount = 3; // File, Folder and Program have storage pairs

// The type options of the Add Item pane, in the pane's own order (BrowseTypeOption).
enum AddItemType : int {
  AddTypeProgram = 0,
  AddTypeFile = 1,
  AddTypeFolder = 2,
  AddTypeEmail = 3,
  AddTypeWebURL = 4,
};

// A list file whose read at start-up found damage: a record that could not be read, or a record
// that ended the list. Holds the list written to that file as it stood after the read, to tell at
// a save whether the user changed it.
struct DamagedListFile {
  QStringList names;
  QStringList paths;
};

// A record of a list file whose file or folder was missing at start-up (an unplugged drive, a
// folder moved away): it is not offered, but written back into its file, so that the item comes
// back when its target does.
struct ListRecordAside {
  QString name;    // where it stands among the file's records, which are sorted by name
  QByteArray line; // the record's bytes as the file holds them
};

struct ListsState {
  std::array<ListPair, GroupCount> ListItem;       // merged: ComboListItemName/Path(g)
  std::array<ListPair, StoredGroupCount> HDDItem;  // hidden: ComboHDDItemName/Path(g)
  std::array<ListPair, StoredGroupCount> USBItem;  // hidden: ComboUSBItemName/Path(g)
  std::map<QString, DamagedListFile> DamagedFiles; // by the file's path
  // By the file's path; each file's records sorted by name.
  std::map<QString, std::vector<ListRecordAside>> RecordsAside;
  // By the file's path: the number of changes (ListPair::Changes) of the pair written to it when
  // the file was last read or written. A pair at that number holds what its file holds; a file
  // not listed is written at the next save.
  std::map<QString, std::uint64_t> ChangesOnDisk;

  // Whether one of the five groups holds an item.
  bool AnyItems() const {
    for (const ListPair &list : ListItem) {
      if (list.Names.Count() != 0)
        return true;
    }
    return false;
  }
};
