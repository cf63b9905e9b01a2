#pragma once
// The one pending-message slot and the state of the message shown. Flags hold -1 (true) or 0.

#include <QSet>
#include <QString>

#include <functional>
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
  // What a message names besides: the folder or program found missing, the program of the family
  // refused as an item.
  QString MessageSubject;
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

  // How many MessageAAAct calls are running: a failure reported meanwhile belongs to the message
  // machinery itself or to a timer ticking under a message (the user can only answer it).
  int MessagesShowing = 0;

  // The bug tags of failures that come back by themselves (see MessageBug), already offered in
  // this run: each of those is offered once.
  QSet<QString> BugTagsOffered;

  // What a reply sets off in the subsystems above the messages: the program object follows.
  struct Replies {
    // OK to the name change, the names taken into FamilyRecordSaved: the family file is saved.
    std::function<void()> UserNamesChanged;
    // Yes to the bug-report offer: the tag is mailed; gives the key of the mail's failure, or "".
    std::function<QString(const QString &tag)> BugReportAccepted;
  } OnReply;
};
