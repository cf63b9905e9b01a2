#include "core/lists/list_names.h"

#include "toolkit/text_compare.h"

#include <algorithm>

bool NameList::SortsBefore(const QString &a, const QString &b) {
  return tk::CompareIgnoringCase(a, b) < 0;
}

int NameList::Add(QString name) {
  // The toolkit's sorted lists place an item after every item that compares less or equal. A
  // name that sorts last, as names added in order do, is settled by one comparison before any
  // search.
  const auto &items = Items();
  const auto place = items.empty() || !SortsBefore(name, items.back())
                         ? items.end()
                         : std::upper_bound(items.begin(), items.end(), name, SortsBefore);
  const int index = static_cast<int>(place - items.begin());
  InsertAt(index, std::move(name));
  return index;
}

int NameList::FindExact(const QString &name) const {
  // An exactly equal name compares equal ignoring case, so it lies in that run of the sorted list.
  const auto &items = Items();
  for (auto it = std::lower_bound(items.begin(), items.end(), name, SortsBefore);
       it != items.end() && tk::CompareIgnoringCase(*it, name) == 0; ++it) {
    if (*it == name)
      return static_cast<int>(it - items.begin());
  }
  return -1;
}

int NameList::FindIgnoringCase(const QString &name) const {
  const auto &items = Items();
  const auto it = std::lower_bound(items.begin(), items.end(), name, SortsBefore);
  if (it == items.end() || tk::CompareIgnoringCase(*it, name) != 0)
    return -1;
  return static_cast<int>(it - items.begin());
}

int NameList::FirstStartingWith(const QString &prefix) const {
  // The names that start with the prefix ignoring case sort together, from the first name not
  // before the prefix on.
  const auto &items = Items();
  const auto it = std::lower_bound(items.begin(), items.end(), prefix, SortsBefore);
  if (it == items.end() || !tk::StartsWithIgnoringCase(*it, prefix))
    return -1;
  return static_cast<int>(it - items.begin());
}
