/*
 * Fills a combo box with an observed list's entries, then keeps it in step by replaying each
 * change the list reports at the same row index.
 */
#include "windows/choose/list_mirror.h"

namespace {

QStringList EntriesOf(const ObservedList &list) {
  QStringList entries;
  entries.reserve(list.Count());
  for (int i = 0; i < list.Count(); ++i)
    entries << list.At(i);
  return entries;
}

} // namespace

void MirrorList(ObservedList &list, tk::ComboBox &control) {
  control.ReplaceItems(EntriesOf(list));
  // Inserted and Removed touch one row at the list's own index, so rows stay aligned with list
  // positions; Replaced reloads every entry.
  list.Observe([&list, &control](const ListChange &change) {
    switch (change.kind) {
    case ListChange::Inserted:
      control.AddItem(list.At(change.index), change.index);
      break;
    case ListChange::Removed:
      control.RemoveItem(change.index);
      break;
    case ListChange::Cleared:
      control.Clear();
      break;
    case ListChange::Replaced:
      control.ReplaceItems(EntriesOf(list));
      break;
    }
  });
}
