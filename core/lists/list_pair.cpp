#include "core/lists/list_pair.h"

#include "toolkit/text_compare.h"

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
