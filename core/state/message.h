#pragma once
// The one pending-message slot and the state of the message shown. Flags hold -1 (true) or 0.

#include <QString>

struct MessageState {
  QString MessageKey;
  QString MessageTitle;
  QString MessageText;
  QString MessageButtons;
  QString MessageInputMode;
  int MessageFatal = 0;
  int MessageBugPending = 0;
  int MessageNoMainWindow = 0;
  QString ExistingItemName;
};
