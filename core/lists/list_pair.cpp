#include "core/lists/list_pair.h"

#include "toolkit/text_compare.h"

#include <algorithm>
#include <stdexcept>

void ListPair::Insert(const QString &name, const QString &path) {
  // Where no equal name is listed, the name's own place is the first exact match; where one is
  // (two files can bring the same name), the path still goes beside its own name, so a name that
  // differs only in case and sorts between the two keeps its own path.
  Paths.InsertAt(Names.Add(name), path);
}

int ListPair::Find(const QString &name, const QString &path) const {
  // Equal names stand together in the sorted names, so the search starts at the first of them.
  for (int i = Names.FindExact(name); i >= 0 && i < Count(); ++i) {
    if (Names.At(i) == name && Paths.At(i) == path)
      return i;
    if (tk::CompareIgnoringCase(Names.At(i), name) != 0)
      break;
  }
  return -1;
}

void ListPair::InsertAll(std::vector<ListItemText> items) {
  const std::vector<QString> &names = Names.Items();
  const std::vector<QString> &paths = Paths.Items();
  if (names.size() != paths.size())
    throw std::logic_error("the names and paths of a list are not parallel");
  // Inserted one by one, a name goes after every name that does not sort after it: after the
  // names listed before, and after the equal names inserted before it.
  std::stable_sort(items.begin(), items.end(), [](const ListItemText &a, const ListItemText &b) {
    return NameList::SortsBefore(a.name, b.name);
  });
  std::vector<QString> mergedNames;
  std::vector<QString> mergedPaths;
  mergedNames.reserve(names.size() + items.size());
  mergedPaths.reserve(names.size() + items.size());
  std::size_t listed = 0;
  for (ListItemText &item : items) {
    for (; listed < names.size() && !NameList::SortsBefore(item.name, names[listed]); ++listed) {
      mergedNames.push_back(names[listed]);
      mergedPaths.push_back(paths[listed]);
    }
    mergedNames.push_back(std::move(item.name));
    mergedPaths.push_back(std::move(item.path));
  }
  mergedNames.insert(mergedNames.end(), names.begin() + static_cast<std::ptrdiff_t>(listed),
                     names.end());
  mergedPaths.insert(mergedPaths.end(), paths.begin() + static_cast<std::ptrdiff_t>(listed),
                     paths.end());
  Names.ReplaceAll(std::move(mergedNames));
  Paths.ReplaceAll(std::move(mergedPaths));
}

void ListPair::RemoveAt(int index) {
  if (index < 0 || index >= Names.Count() || index >= Paths.Count())
    throw std::out_of_range("list index");
  Names.RemoveAt(index);
  Paths.RemoveAt(index);
}

void ListPair::Clear() {
  Names.Clear();
  Paths.Clear();
}
