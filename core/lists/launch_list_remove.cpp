/*
 * Removal of launch-list items from the merged pair and, below StoredGroupCount, from the one
 * storage pair whose drive holds the path, each followed by an immediate save.
 */
#include "core/lists/launch_list_remove.h"

#include "core/data/save_changes.h"
#include "core/program.h"

ListPair &StoragePairHolding(Program &p, int g, const QString &path) {
  // Only the first character is compared, upper-cased: with the program on removable drive E,
  // "e:\tools" goes to USBItem; when not running from removable media every path goes to HDDItem.
  const bool onProgramDrive = p.start.RunningFromRemovable != 0 &&
                              path.left(1).toUpper() == p.start.ProgramDriveLetterUpper;
  auto &pairs = onProgramDrive ? p.lists.USBItem : p.lists.HDDItem;
  return pairs.at(static_cast<std::size_t>(g));
}

bool RemoveListedItem(Program &p, int g, const QString &name, const QString &path) {
  ListPair &merged = p.lists.ListItem.at(static_cast<std::size_t>(g));
  const int index = merged.Find(name, path);
  if (index < 0)
    return false;
  merged.RemoveAt(index);
  if (g < StoredGroupCount) {
    // Two items may share a name; the one stored with this path is the one removed.
    ListPair &side = StoragePairHolding(p, g, path);
    if (const int stored = side.Find(name, path); stored >= 0)
      side.RemoveAt(stored);
  }
  SaveChangesNow(p);
  return true;
}

void RemoveAllListed(Program &p, int g) {
  p.lists.ListItem.at(static_cast<std::size_t>(g)).Clear();
  if (g < StoredGroupCount) {
    p.lists.USBItem.at(static_cast<std::size_t>(g)).Clear();
    p.lists.HDDItem.at(static_cast<std::size_t>(g)).Clear();
  }
  SaveChangesNow(p);
}
