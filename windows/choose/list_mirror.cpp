#include "windows/choose/list_mirror.h"

void MirrorList(ObservedList &list, tk::ComboBox &control) {
  control.Clear();
  for (int i = 0; i < list.Count(); ++i)
    control.AddItem(list.At(i));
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
    }
  });
}
