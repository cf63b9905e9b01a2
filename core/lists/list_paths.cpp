/*
 * Finds a path by walking the whole list in order, since paths keep insertion order and are not
 * sorted.
 */
#include "core/lists/list_paths.h"

#include <algorithm>

int PathList::FindExact(const QString &path) const {
  const auto &items = Items();
  const auto found = std::find(items.begin(), items.end(), path);
  return found == items.end() ? -1 : static_cast<int>(found - items.begin());
}
