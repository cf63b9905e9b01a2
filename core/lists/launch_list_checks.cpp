/*
 * Four refusal checks for adding or renaming a launch-list item, each answering a message key or
 * an empty string. The first three run inside MessageTrap, so a throw in their lookups reports a
 * bug and leaves the key empty; ActionConfirmSafeItem needs no trap. The path and family checks
 * also fill the message field their message names.
 */
#include "core/lists/launch_list_checks.h"

#include "core/lists/list_names.h"
#include "core/lists/list_paths.h"
#include "core/messages/message_trap.h"
#include "core/program.h"

QString ActionConfirmAddName(Program &p, const QString &name, const NameList &names) {
  QString key;
  MessageTrap(p, QStringLiteral("Pexolar:Bug:ActionConfirmAddName"), [&] {
    if (names.FindIgnoringCase(name) >= 0)
      key = QStringLiteral("MessageNameAlreadyListed");
  });
  return key;
}

QString ActionConfirmAddPath(Program &p, const QString &path, const PathList &paths,
                             const NameList &names) {
  QString key;
  MessageTrap(p, QStringLiteral("Pexolar:Bug:ActionConfirmAddPath"), [&] {
    // Exact match, case counting, unlike the name check; the index found in the path list is read
    // from the name list, so the two must stay parallel.
    const int holder = paths.FindExact(path);
    if (holder < 0)
      return;
    p.message.ExistingItemName = names.At(holder);
    key = QStringLiteral("MessagePathAlreadyListed");
  });
  return key;
}

QString ActionConfirmFamily(Program &p, const QString &path) {
  QString key;
  MessageTrap(p, QStringLiteral("Pexolar:Bug:ActionConfirmFamily"), [&] {
    // FamilyLast is an inclusive last index: with FamilyLast 2, members 0, 1 and 2 are compared;
    // -1 compares none.
    for (int i = 0; i <= p.family.FamilyLast; ++i) {
      const FamilyMember &member = p.family.FamilyTable.at(static_cast<std::size_t>(i));
      if (member.ExePath == path) {
        p.message.MessageSubject = member.Name;
        key = QStringLiteral("MessageFamilyProgram");
        return;
      }
    }
  });
  return key;
}

QString ActionConfirmSafeItem(const QString &name, const QString &path) {
  for (const QString &text : {name, path}) {
    if (text.contains(QLatin1Char('"')) || text.contains(QLatin1Char('\r')) ||
        text.contains(QLatin1Char('\n')))
      return QStringLiteral("MessageUnstorableCharacter");
  }
  return {};
}
