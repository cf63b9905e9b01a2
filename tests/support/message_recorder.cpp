/*
 * Answers message windows through the shared modal queue. Answer queues one reply for the next
 * window, and AnswerEvery covers any windows left over. Respond records what the window shows,
 * then types into it and presses a button or closes it.
 */
#include "tests/support/message_recorder.h"

#include "core/messages/frm_message.h"
#include "core/program.h"
#include "tests/support/toolkit_driver.h"

namespace {

// Presses an image button as the mouse does, MouseDown, MouseUp, Click, but runs the handlers
// here rather than from the event loop, so that the end of the program reaches the test.
void Press(tk::Image &button) {
  // A disabled button is not pressed, so the window stays open and the modal queue reports it and
  // hides it.
  if (!button.Enabled()) {
    ADD_FAILURE() << "the message window's button is disabled";
    return;
  }
  if (button.MouseDown) {
    button.MouseDown(1, 0, 0, 0);
  }
  if (button.MouseUp) {
    button.MouseUp(1, 0, 0, 0);
  }
  if (button.Click) {
    button.Click();
  }
}

} // namespace

void MessageRecorder::Answer(MessageAnswer answer) {
  modals.Next<frmMessage>(
      [this, answer = std::move(answer)](frmMessage &window) { Respond(window, answer); });
}

void MessageRecorder::AnswerEvery(MessageReply reply) {
  modals.Otherwise([this, reply](tk::Form &form) {
    if (auto *window = dynamic_cast<frmMessage *>(&form)) {
      Respond(*window, MessageAnswer{reply, {}, {}});
    } else {
      ADD_FAILURE() << "a modal window came up that is no message";
    }
  });
}

void MessageRecorder::Respond(frmMessage &window, const MessageAnswer &answer) {
  // The window is recorded first, so the entry shows it as it came up, before whileShown or the
  // typing change it. The name boxes count as shown only when all three are visible.
  shown.push_back(ShownMessage{
      p_.message.MessageKey,
      window.LabelMsgFormCaption.Caption(),
      window.LabelHead.Caption(),
      window.TextMessage.Text(),
      window.LabelOK.Caption(),
      window.LabelCancel.Caption(),
      window.ImageOK.Enabled(),
      window.ImageCancel.Enabled(),
      window.TextName[0].Visible() && window.TextName[1].Visible() && window.TextName[2].Visible(),
      window.ImageOK.Picture(),
      window.ImageCancel.Picture(),
  });
  if (answer.whileShown) {
    answer.whileShown(window);
  }
  // Typed entries beyond the three boxes are ignored.
  for (int i = 0; i < answer.typed.size() && i < 3; ++i) {
    tk::test::Type(window.TextName[i], answer.typed[i]);
  }
  switch (answer.reply) {
  case MessageReply::OK:
    Press(window.ImageOK);
    break;
  case MessageReply::Cancel:
    Press(window.ImageCancel);
    break;
  case MessageReply::Close:
    // Close runs no button handler; it only unloads the window.
    window.Unload();
    break;
  }
}
