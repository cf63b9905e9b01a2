#include "core/lists/launch_list_rename.h"

#include "core/data/save_changes.h"
#include "core/lists/launch_list_checks.h"
#include "core/lists/launch_list_remove.h"
#include "core/messages/message_trap.h"
#include "core/program.h"
#include "toolkit/text_compare.h"

namespace {

// Whether a name equal to this one ignoring case belongs to an entry other than `own`: completion
// ignores case and takes the first such name, so the renamed entry could never be reached by
// typing.
bool NameOfAnotherEntry(const NameList &names, const QString &name, int own) {
  for (int i = names.FindIgnoringCase(name);
       i >= 0 && i < names.Count() && tk::CompareIgnoringCase(names.At(i), name) == 0; ++i) {
    if (i != own)
      return true;
  }
  return false;
}

} // namespace

QString ActionListRename(Program &p, int g, const QString &newName, int index) {
  QString key;
  MessageTrap(p, QStringLiteral("Pexolar:Bug:ActionListRename"), [&] {
    ListPair &merged = p.lists.ListItem.at(static_cast<std::size_t>(g));
    if (index < 0 || index >= merged.Count())
      return;
    if (key = ActionConfirmSafeItem(newName, QString()); !key.isEmpty())
      return;
    if (merged.Names.FindExact(newName) >= 0 || NameOfAnotherEntry(merged.Names, newName, index)) {
      key = QStringLiteral("MessageNameAlreadyListed");
      return;
    }
    const QString path = merged.Paths.At(index);
    const QString oldName = merged.Names.At(index);
    merged.RemoveAt(index);
    merged.Insert(newName, path);
    p.ui.SetListItemNameIndex(g, 0);
    if (g < StoredGroupCount) {
      // Two entries may share a name; the one stored with this path is the one renamed.
      ListPair &side = StoragePairHolding(p, g, path);
      if (const int stored = side.Find(oldName, path); stored >= 0)
        side.RemoveAt(stored);
      side.Insert(newName, path);
    }
    SaveChangesNow(p);
  });
  return key;
}
