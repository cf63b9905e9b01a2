#include "core/messages/messages.h"

#include "core/messages/frm_message.h"
#include "core/messages/message_texts.h"
#include "core/messages/message_trap.h"
#include "core/program.h"
#include "platform/failure_log.h"
#include "toolkit/background_work.h"

#include <memory>
#include <vector>

namespace {

// A message procedure called while another message is shown (a timer's trapped failure) gives
// the message below its state back when it returns, whether it showed anything or not.
class OuterMessageKeeper {
public:
  explicit OuterMessageKeeper(Program &p) : p_(p), depth_(p.message.Windows.size()) {}
  OuterMessageKeeper(const OuterMessageKeeper &) = delete;
  OuterMessageKeeper &operator=(const OuterMessageKeeper &) = delete;
  ~OuterMessageKeeper() {
    if (depth_ > 0 && p_.message.Windows.size() >= depth_) {
      static_cast<MessageContent &>(p_.message) = p_.message.Windows[depth_ - 1].content;
    }
  }

private:
  Program &p_;
  std::size_t depth_;
};

// Takes a message window off the list of loaded ones when MessageAAAct leaves without a reply
// having done so (a failure before the window showed).
class LoadedWindowRelease {
public:
  LoadedWindowRelease(MessageState &m, frmMessage *window) : m_(m), window_(window) {}
  LoadedWindowRelease(const LoadedWindowRelease &) = delete;
  LoadedWindowRelease &operator=(const LoadedWindowRelease &) = delete;
  ~LoadedWindowRelease() {
    std::erase_if(m_.Windows,
                  [this](const MessageState::Loaded &l) { return l.window == window_; });
  }

private:
  MessageState &m_;
  frmMessage *window_;
};

// Counts a MessageAAAct call for its whole length.
class MessagesShowingCount {
public:
  explicit MessagesShowingCount(MessageState &m) : m_(m) { ++m_.MessagesShowing; }
  MessagesShowingCount(const MessagesShowingCount &) = delete;
  MessagesShowingCount &operator=(const MessagesShowingCount &) = delete;
  ~MessagesShowingCount() { --m_.MessagesShowing; }

private:
  MessageState &m_;
};

// The reply unloads the window on top; the objects go when MessageAAAct returns.
void MessageUnloadTop(Program &p) {
  if (p.message.Windows.empty()) {
    return;
  }
  frmMessage *window = p.message.Windows.back().window;
  p.message.Windows.pop_back();
  window->UnloadAfterReply();
}

// Clears the message state and, unless the main bar is left alone or another message is still
// shown, runs the always-on-top timer again from the option when no pane is open.
void MessageClearAndRestore(Program &p) {
  MessageState &m = p.message;
  m.MessageKey.clear();
  m.MessageTitle.clear();
  m.MessageText.clear();
  m.MessageButtons.clear();
  m.MessageInputMode.clear();
  m.ExistingItemName.clear();
  m.MessageSubject.clear();
  m.MessageBugPending = 0;
  if (!m.Windows.empty() || m.MessageNoMainWindow || !p.ui.MainLoaded()) {
    return;
  }
  if (p.windows.OpenPaneIndex == -1) {
    p.ui.SetTimerOnTopEnabled(p.settings.OptionAlwaysOnTop != 0);
  }
}

// The names typed into the name prompt become the user's names.
void MessageTakeNames(Program &p, frmMessage &window) {
  p.family.UserFirstName = window.TextName[0].Text();
  p.family.UserLastName = window.TextName[1].Text();
  p.family.UserNickName = window.TextName[2].Text();
}

} // namespace

QString UserCalledName(const Program &p) {
  return p.family.UserNickName.isEmpty() ? p.start.WindowsUserName : p.family.UserNickName;
}

void MessageProcess(Program &p) {
  OuterMessageKeeper keeper(p);
  MessageTrap(p, QStringLiteral("Pexolar:Bug:MessageProcess"), [&] {
    MessageState &m = p.message;
    m.MessageTitle = UserCalledName(p);
    m.MessageButtons = QStringLiteral("OK");
    const auto entry = NonFatalMessageText(m.MessageKey, m.ExistingItemName, m.MessageSubject);
    if (!entry) {
      return;
    }
    m.MessageText = entry->text;
    if (!entry->title.isEmpty()) {
      m.MessageTitle = entry->title;
    }
    m.MessageButtons = entry->buttons;
    m.MessageInputMode = entry->inputMode;
    m.MessageFatal = 0;
    MessageAAAct(p, m.MessageTitle, m.MessageText, m.MessageButtons, m.MessageInputMode);
  });
}

void MessageProcessNaming(Program &p, const QString &key, const QString &subject) {
  p.message.MessageKey = key;
  p.message.MessageSubject = subject;
  MessageProcess(p);
}

void MessageProcessBeforeBar(Program &p, const QString &key, const QString &subject) {
  p.message.MessageNoMainWindow = -1;
  p.message.MessageKey = key;
  p.message.MessageSubject = subject;
  MessageProcess(p);
  p.message.MessageNoMainWindow = 0;
}

void MessageEnd(Program &p) {
  OuterMessageKeeper keeper(p);
  MessageTrap(p, QStringLiteral("Pexolar:Bug:MessageEnd"), [&] {
    MessageState &m = p.message;
    m.MessageTitle = UserCalledName(p);
    m.MessageButtons = QStringLiteral("OK");
    const auto text =
        FatalMessageText(m.MessageKey, p.platform.drives.TableFile(), m.MessageSubject);
    if (!text) {
      return;
    }
    m.MessageText = *text;
    m.MessageInputMode.clear();
    m.MessageFatal = -1;
    MessageAAAct(p, m.MessageTitle, m.MessageText, m.MessageButtons, m.MessageInputMode);
    // The reply ends the program; a window that failed to show must not let the caller go on.
    p.platform.system.EndNow(0);
  });
}

void MessageBug(Program &p) {
  OuterMessageKeeper keeper(p);
  try {
    MessageState &m = p.message;
    const QString tag = m.MessageKey;
    // The user who typed a command or clicked sees its failure every time, as often as it is
    // tried. A failure that comes back by itself (at every tick, or from the offer's own window
    // as it shows) would bring one window after another: each of those tags is offered once.
    if (tk::InBackgroundWork() || m.MessagesShowing > 0) {
      if (m.BugTagsOffered.contains(tag)) {
        return;
      }
      m.BugTagsOffered.insert(tag);
    }
    m.MessageTitle = UserCalledName(p);
    m.MessageButtons = QStringLiteral("YesNo");
    m.MessageInputMode.clear();
    m.MessageText = BugOfferText(tag);
    m.MessageFatal = 0;
    m.MessageBugPending = -1;
    MessageAAAct(p, m.MessageTitle, m.MessageText, m.MessageButtons, m.MessageInputMode);
  } catch (const platform::Ended &) {
    throw;
  } catch (...) {
    // The offer itself failed: there is nothing left to report it with but the log.
    platform::LogTrappedFailure(QStringLiteral("Pexolar:Bug:MessageBug"));
  }
}

void MessageAAAct(Program &p, QString title, QString text, QString buttons, QString inputMode) {
  // Counted around the trap too: the trap's own report of a failure here is one of the message
  // machinery's.
  const MessagesShowingCount showing(p.message);
  MessageTrap(p, QStringLiteral("Pexolar:Bug:MessageAAAct"), [&] {
    MessageState &m = p.message;
    const auto window = std::make_unique<frmMessage>(p);
    window->Load();
    m.Windows.push_back({window.get(), m});
    const LoadedWindowRelease release(m, window.get());

    const bool fatal = m.MessageFatal != 0;
    window->LabelMsgFormCaption.setCaption(fatal ? QStringLiteral("Sorry For This Bad News")
                                                 : QStringLiteral("New Message"));
    window->LabelHead.setCaption(title);
    // The desktop's window list and switcher tell the message apart by it.
    window->setCaption(title.isEmpty() ? QStringLiteral("Pexolar")
                                       : title + QStringLiteral(" - Pexolar"));
    window->TextMessage.setText(fatal ? text + FatalMessageClosing() : text);
    const bool yesNo = buttons == QLatin1String("YesNo");
    window->LabelOK.setCaption(yesNo ? QStringLiteral("Yes") : QStringLiteral("OK"));
    window->LabelCancel.setCaption(yesNo ? QStringLiteral("No") : QStringLiteral("Cancel"));

    if (inputMode == QLatin1String("Input012")) {
      for (int i = 0; i < 3; ++i) {
        window->LabelName[i].setVisible(true);
        window->TextName[i].setVisible(true);
      }
      if (m.MessageKey == QLatin1String("MessageChangeUserName")) {
        window->TextName[0].setText(p.family.UserFirstName);
        window->TextName[1].setText(p.family.UserLastName);
        window->TextName[2].setText(p.family.UserNickName);
      }
      tk::TextBox &first = window->TextName[0];
      if (!first.Text().isEmpty()) {
        first.setSelStart(0);
        first.setSelLength(static_cast<int>(first.Text().size()));
      }
    }

    if (!m.MessageNoMainWindow && p.ui.MainLoaded() && p.ui.TimerOnTopEnabled()) {
      p.ui.SetTimerOnTopEnabled(false);
      p.ui.ActionAlwaysOnTopOffMain();
    }

    window->ImageOK.setEnabled(buttons != QLatin1String("Cancel"));
    window->ImageCancel.setEnabled(buttons != QLatin1String("OK"));
    if (p.start.StartingUp) {
      window->ShowButtonFaces();
    } else {
      p.ui.ThemeApplyOnMessage(p.theme.ThemeIndex);
    }
    window->ShowModal();
  });
}

void MessageReplyCancel(Program &p) {
  MessageTrap(p, QStringLiteral("Pexolar:Bug:MessageReplyCancel"), [&] {
    if (p.message.MessageFatal) {
      p.platform.system.EndNow(0);
    }
    MessageUnloadTop(p);
    MessageClearAndRestore(p);
  });
}

void MessageReplyOK(Program &p) {
  MessageTrap(p, QStringLiteral("Pexolar:Bug:MessageReplyOK"), [&] {
    MessageState &m = p.message;
    if (m.MessageFatal) {
      p.platform.system.EndNow(0);
    }
    if (frmMessage *window = m.Window()) {
      if (m.MessageKey == QLatin1String("MessageGetUserName")) {
        MessageTakeNames(p, *window);
      } else if (m.MessageKey == QLatin1String("MessageChangeUserName")) {
        MessageTakeNames(p, *window);
        p.family.FamilyRecordSaved.NickName = p.family.UserNickName;
        p.family.FamilyRecordSaved.FirstName = p.family.UserFirstName;
        p.family.FamilyRecordSaved.LastName = p.family.UserLastName;
        m.OnReply.UserNamesChanged();
      }
    }
    MessageUnloadTop(p);
    if (!m.MessageBugPending) {
      MessageClearAndRestore(p);
      return;
    }
    // Yes to the bug-report offer: mail the tag, then end as the No reply does. A mail that
    // could not be opened leaves its tag in MessageKey; no message has a text for it.
    m.MessageBugPending = 0;
    const QString result = m.OnReply.BugReportAccepted(m.MessageKey);
    MessageClearAndRestore(p);
    m.MessageKey = result;
  });
}
