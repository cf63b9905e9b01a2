/*
 * MainAddWebURL runs the checks in order, URL first and name second, and only then calls
 * ActionListAddWeb, which checks storability again before inserting, clearing the boxes and
 * saving.
 */
#include "core/lists/launch_list_web.h"

#include "core/data/save_changes.h"
#include "core/lists/launch_list_checks.h"
#include "core/messages/message_trap.h"
#include "core/messages/messages.h"
#include "core/program.h"
#include "core/text_main_by_code.h"

namespace {

void Show(Program &p, const QString &key) {
  p.message.MessageKey = key;
  MessageProcess(p);
}

} // namespace

void MainAddWebURL(Program &p) {
  const ListPair &web = p.lists.ListItem[GroupWebURL];
  const QString url = p.ui.TextWebUrl();
  // The empty name limits this call to the URL; a URL refusal returns before the name box is read,
  // so only the URL box is emptied.
  QString refusal = ActionConfirmSafeItem(QString(), url);
  if (refusal.isEmpty())
    refusal = ActionConfirmAddPath(p, url, web.Paths, web.Names);
  if (!refusal.isEmpty()) {
    Show(p, refusal);
    p.ui.SetTextWebUrl(QString());
    return;
  }
  const QString name = p.ui.TextWebName();
  refusal = ActionConfirmSafeItem(name, QString());
  if (refusal.isEmpty())
    refusal = ActionConfirmAddName(p, name, web.Names);
  if (!refusal.isEmpty()) {
    Show(p, refusal);
    p.ui.SetTextWebName(QString());
    p.ui.FocusTextWebName();
    return;
  }
  ActionListAddWeb(p, name, url);
}

void ActionListAddWeb(Program &p, const QString &name, const QString &url) {
  MessageTrap(p, QStringLiteral("Pexolar:Bug:ActionListAddWeb"), [&] {
    if (const QString refusal = ActionConfirmSafeItem(name, url); !refusal.isEmpty()) {
      Show(p, refusal);
      return;
    }
    // Web URL is not a stored group, so only the merged pair receives the item; that pair is the
    // one its list file is written from.
    p.lists.ListItem[GroupWebURL].Insert(name, url);
    p.ui.SetTextWebName(QString());
    p.ui.SetTextWebUrl(QString());
    p.ui.EnableQuickChoice(GroupWebURL, p.theme.PicQuickChoice.at(GroupWebURL));
    TextMainSetByCode(p, QString());
    if (p.ui.MainVisible())
      p.ui.FocusTextMain();
    SaveChangesNow(p);
  });
}
