#pragma once
// The one pending-message slot and the state of the message shown. Flags hold -1 (true) or 0.

#include <QSet>
#include <QString>

#include <vector>

class frmMessage;

// What a message window shows and how its reply acts.
struct MessageContent {
  QString MessageKey;
  QString MessageTitle;
  QString MessageText;
  QString MessageButtons;
  QString MessageInputMode;
  int MessageFatal = 0;
  int MessageBugPending = 0;
  QString ExistingItemName;
};

struct MessageState : MessageContent {
  int MessageNoMainWindow = 0;

  // The loaded message windows, the one on top last, each with the state it was loaded for, so
  // a message shown on top of another gives the one below its state back whole.
  struct Loaded {
    frmMessage *window = nullptr;
    MessageContent content;
  };
  std::vector<Loaded> Windows;
  // The window on top; null while no message is shown.
  frmMessage *Window() const { return Windows.empty() ? nullptr : Windows.back().window; }

  // Bug tags already offered in this run: each is offered once.
  QSet<QString> BugTagsOffered;
};
