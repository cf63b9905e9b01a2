/*
 * Adds an item the user entered. ActionListAddNew shows a message and stops when
 * ActionConfirmSafeItem returns a refusal; otherwise it picks the group from the browse type,
 * inserts the item into the shown list and, for stored groups, into the drive type's storage pair,
 * clears the add fields, enables the group's quick choice and saves at once.
 */
#include "core/lists/launch_list_add.h"

#include "core/data/save_changes.h"
#include "core/lists/launch_list_checks.h"
#include "core/messages/message_trap.h"
#include "core/messages/messages.h"
#include "core/program.h"
#include "core/text_main_by_code.h"

#include <stdexcept>

int GroupOfAddedItem(int addType, const QString &ext) {
  switch (addType) {
  case AddTypeProgram:
    return GroupProgram;
  case AddTypeFile:
    // A file whose extension compares equal to "exe", case-sensitively, joins the programs group.
    return ext == QLatin1String("exe") ? GroupProgram : GroupFile;
  case AddTypeFolder:
    return GroupFolder;
  case AddTypeEmail:
    return GroupEmail;
  case AddTypeWebURL:
    return GroupWebURL;
  default:
    throw std::out_of_range("Add Item type");
  }
}

ListPair &StoragePairOf(Program &p, int g, int driveType) {
  auto &pairs = driveType == platform::Removable ? p.lists.USBItem : p.lists.HDDItem;
  return pairs.at(static_cast<std::size_t>(g));
}

void ActionListAddNew(Program &p, const QString &name, const QString &path, int driveType,
                      const QString &ext) {
  MessageTrap(p, QStringLiteral("Pexolar:Bug:ActionListAddNew"), [&] {
    if (const QString refusal = ActionConfirmSafeItem(name, path); !refusal.isEmpty()) {
      p.message.MessageKey = refusal;
      MessageProcess(p);
      return;
    }
    const int g = GroupOfAddedItem(p.windows.BrowseTypeOption, ext);
    p.lists.ListItem[static_cast<std::size_t>(g)].Insert(name, path);
    // Only groups below StoredGroupCount are also kept in a storage pair, USB on a removable drive
    // and HDD otherwise.
    if (g < StoredGroupCount)
      StoragePairOf(p, g, driveType).Insert(name, path);
    p.ui.SetTextAddName(QString());
    p.ui.SetTextAddPath(QString());
    p.ui.EnableQuickChoice(g, p.theme.PicQuickChoice.at(static_cast<std::size_t>(g)));
    if (p.ui.MainVisible())
      TextMainSetByCode(p, QString());
    SaveChangesNow(p);
  });
}
