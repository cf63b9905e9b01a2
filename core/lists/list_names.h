#pragma once
// The sorted name list of a launch-list pair: names stand in ascending order, letters compared
// without regard to case, by the same comparison as the toolkit's sorted list controls.
// Searches use that order, so they cost a binary search instead of a walk of the whole list.

#include "core/lists/list_observed.h"

class NameList : public ObservedList {
public:
  // The order of the list: a before b, letters compared without regard to case.
  static bool SortsBefore(const QString &a, const QString &b);

  // Places the name in sort order and returns where it stands.
  int Add(QString name);
  // The first entry equal to the name exactly (case counts); -1 when none.
  int FindExact(const QString &name) const;
  // The first entry equal to the name ignoring case; -1 when none.
  int FindIgnoringCase(const QString &name) const;
  // The first entry whose name starts with the prefix, ignoring case; -1 when none. Completion
  // takes its match from here.
  int FirstStartingWith(const QString &prefix) const;

private:
  friend struct ListPair; // places many entries at once
};
