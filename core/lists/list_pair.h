#pragma once
// A launch-list pair: a sorted name list and a path list kept parallel to it, entry i of the
// paths being the path of entry i of the names.

#include "core/lists/list_names.h"
#include "core/lists/list_paths.h"

#include <cstdint>
#include <vector>

// A Launch Name and its path, as a list file holds them.
struct ListItemText {
  QString name;
  QString path;
};

struct ListPair {
  NameList Names;
  PathList Paths;

  int Count() const { return Names.Count(); }
  // How many changes the pair has had (ObservedList::Changes).
  std::uint64_t Changes() const { return Names.Changes() + Paths.Changes(); }

  // The insertion rule: the name goes to its sorted place and the path to the same place.
  void Insert(const QString &name, const QString &path);
  // The entry with exactly this name and this path (case counts in both); -1 when none. Two
  // entries may share a name (files edited by hand bring them), so the path tells them apart.
  int Find(const QString &name, const QString &path) const;
  // Inserts many items at once, each where Insert would place it had they been inserted one by
  // one in their order, for one sort and one pass over the lists, and tells the observers once
  // (ListChange::Replaced): a long list read from a file that is not sorted costs no walk of the
  // list per item.
  void InsertAll(std::vector<ListItemText> items);
  // Removes entry index from both lists; throws std::out_of_range and changes nothing when the
  // index is outside either list.
  void RemoveAt(int index);
  void Clear();
};
