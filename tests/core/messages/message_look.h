#pragma once
// What a shown message window looks like: its colours and pictures, noted while it is up.

#include "core/messages/frm_message.h"
#include "tests/support/message_recorder.h"
#include "toolkit/color.h"
#include "toolkit/picture.h"

#include <array>
#include <functional>

// The colours and pictures of a message window, as painting leaves them.
struct MessageLook {
  tk::Picture ground;
  tk::Color textBack = 0, textFore = 0, caption = 0, head = 0, okLabel = 0, cancelLabel = 0;
  std::array<tk::Color, 3> nameBack{}, nameFore{}, nameLabel{};
  tk::Picture okFace, cancelFace;
  friend bool operator==(const MessageLook &, const MessageLook &) = default;
};

inline MessageLook LookOf(frmMessage &w) {
  MessageLook look;
  look.ground = w.Picture();
  look.textBack = w.TextMessage.BackColor();
  look.textFore = w.TextMessage.ForeColor();
  look.caption = w.LabelMsgFormCaption.ForeColor();
  look.head = w.LabelHead.ForeColor();
  look.okLabel = w.LabelOK.ForeColor();
  look.cancelLabel = w.LabelCancel.ForeColor();
  for (int i = 0; i < 3; ++i) {
    const auto slot = static_cast<std::size_t>(i);
    look.nameBack.at(slot) = w.TextName[i].BackColor();
    look.nameFore.at(slot) = w.TextName[i].ForeColor();
    look.nameLabel.at(slot) = w.LabelName[i].ForeColor();
  }
  look.okFace = w.ImageOK.Picture();
  look.cancelFace = w.ImageCancel.Picture();
  return look;
}

// Shows a message through show(), notes its look while it is up and answers it with reply.
inline MessageLook ShowAndLook(MessageRecorder &messages, const std::function<void()> &show,
                               MessageReply reply = MessageReply::OK,
                               const std::function<void(frmMessage &)> &thenWhileShown = {}) {
  MessageLook look;
  messages.Answer({reply, {}, [&](frmMessage &w) {
                     look = LookOf(w);
                     if (thenWhileShown)
                       thenWhileShown(w);
                   }});
  show();
  return look;
}
