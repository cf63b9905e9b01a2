#include "core/lists/launch_list_rename.h"

#include "core/lists/launch_list_checks.h"
#include "core/lists/launch_list_remove.h"
#include "core/messages/message_trap.h"
#include "core/program.h"

QString ActionListRename(Program &p, int g, const QString &newName, int index) {
  QString key;
  MessageTrap(p, QStringLiteral("Pexolar:Bug:ActionListRename"), [&] {
    ListPair &merged = p.lists.ListItem.at(static_cast<std::size_t>(g));
    if (index < 0 || index >= merged.Count())
      return;
    if (key = ActionConfirmSafeItem(newName, QString()); !key.isEmpty())
      return;
    if (merged.Names.FindExact(newName) >= 0) {
      key = QStringLiteral("MessageNameAlreadyListed");
      return;
    }
    const QString path = merged.Paths.At(index);
    const QString oldName = merged.Names.At(index);
    merged.RemoveAt(index);
    merged.Insert(newName, path);
    p.ui.SetListItemNameIndex(g, 0);
    if (g >= StoredGroupCount)
      return;
    ListPair &side = StoragePairHolding(p, g, path);
    if (const int stored = side.Names.FindExact(oldName); stored >= 0)
      side.RemoveAt(stored);
    side.Insert(newName, path);
  });
  return key;
}
