#pragma once
// Records every message window the program shows and answers it as the test queued: OK (Yes),
// Cancel (No) or a close by the window manager, optionally after typing into the name boxes or
// running something while the message is up (a timer tick that shows a message on top). A modal
// window nobody expected fails the test.

#include "tests/support/modal_answers.h"
#include "toolkit/picture.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

struct Program;
class frmMessage;

// What a message window showed when it came up.
struct ShownMessage {
  QString key;     // MessageKey
  QString caption; // LabelMsgFormCaption
  QString title;   // LabelHead
  QString text;    // TextMessage
  QString okCaption;
  QString cancelCaption;
  bool okEnabled = false;
  bool cancelEnabled = false;
  bool nameBoxesShown = false;
  tk::Picture okFace;
  tk::Picture cancelFace;
};

enum class MessageReply { OK, Cancel, Close };

struct MessageAnswer {
  MessageReply reply = MessageReply::OK;
  // Typed key by key into the name boxes 0, 1 and 2 before the reply; none when empty.
  QStringList typed;
  // Runs while the message is up, before the typing and the reply.
  std::function<void(frmMessage &)> whileShown;
};

class MessageRecorder {
public:
  explicit MessageRecorder(Program &p) : p_(p) {}

  // Queues the answer to the next modal window, which must be a message window.
  void Answer(MessageAnswer answer);
  void Answer(MessageReply reply) { Answer(MessageAnswer{reply, {}, {}}); }
  // Answers every message window that no queued answer is left for, as many as come up.
  void AnswerEvery(MessageReply reply);

  // Every message window answered, in order.
  std::vector<ShownMessage> shown;
  // The queue of answers to modal windows: other windows (the agreement window) queue theirs
  // here, in the order the windows come up.
  tk::test::ModalAnswers modals;

private:
  void Respond(frmMessage &window, const MessageAnswer &answer);

  Program &p_;
};
