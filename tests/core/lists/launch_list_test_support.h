#pragma once
// What the launch-list tests look at: the pairs as text, and what the windows were asked to show.

#include "core/lists/list_pair.h"
#include "tests/support/fake_ui.h"

#include <QStringList>

// The entries of a pair as "name=path".
inline QStringList Entries(const ListPair &pair) {
  QStringList entries;
  for (int i = 0; i < pair.Count(); ++i)
    entries << pair.Names.At(i) + "=" + pair.Paths.At(i);
  return entries;
}

// The calls the launch lists make on the windows, without those of the message machinery.
inline QStringList ListEffects(const FakeUi &ui) {
  static const QStringList effects = {"SetTextAdd",          "EnableQuickChoice", "WriteTextMain",
                                      "FocusTextMain",       "SetTextWeb",        "FocusTextWeb",
                                      "SetListItemNameIndex"};
  QStringList calls;
  for (const QString &call : ui.calls) {
    for (const QString &effect : effects) {
      if (call.startsWith(effect)) {
        calls << call;
        break;
      }
    }
  }
  return calls;
}
