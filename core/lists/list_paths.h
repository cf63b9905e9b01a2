#pragma once
// The path list of a launch-list pair: it keeps the order in which paths are inserted.

#include "core/lists/list_observed.h"

class PathList : public ObservedList {
public:
  using ObservedList::InsertAt;
  void Append(QString path) { InsertAt(Count(), std::move(path)); }
  // The first entry equal to the path exactly (case counts); -1 when none.
  int FindExact(const QString &path) const;

private:
  friend struct ListPair; // places many entries at once
};
