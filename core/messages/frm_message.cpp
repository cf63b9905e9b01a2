#include "core/messages/frm_message.h"

#include "core/messages/message_faces.h"
#include "core/messages/message_texts.h"
#include "core/messages/messages.h"
#include "core/program.h"

namespace {

constexpr int KeyBackspace = 8;
constexpr int KeyEnter = 13;
constexpr int KeyEscape = 27;

bool IsAsciiLetter(QChar c) {
  return (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) ||
         (c >= QLatin1Char('a') && c <= QLatin1Char('z'));
}

} // namespace

frmMessage::frmMessage(Program &p) : p_(p) {
  LabelMsgFormCaption.Create(*this, 240, 240, 1884, 192);
  LabelCancel.Create(*this, 4272, 240, 588, 192);
  LabelCancel.setAlignment(tk::vbRightJustify);
  ImageCancel.Create(*this, 4920, 240, 168, 168);

  const int nameLefts[3] = {240, 1920, 3600};
  const int labelWidths[3] = {972, 972, 924};
  const int labelHeights[3] = {252, 252, 192};
  const QString labelCaptions[3] = {QStringLiteral("First Name"), QStringLiteral("Last Name"),
                                    QStringLiteral("Nick Name")};
  for (int i = 0; i < 3; ++i) {
    tk::Label &label = LabelName.Load(i, *this, nameLefts[i], 840, labelWidths[i], labelHeights[i]);
    label.setCaption(labelCaptions[i]);
    label.setVisible(false);
  }
  for (int i = 0; i < 3; ++i) {
    tk::TextBox &box = TextName.Load(i, *this, nameLefts[i], 1080, 1572, 285);
    box.setVisible(false);
    box.Change = [this, i] { TextName_Change(i); };
    box.KeyPress = [this, i](int &KeyAscii) { TextName_KeyPress(i, KeyAscii); };
    // Dropped text is filtered like typed text.
    box.setOLEDropMode(2);
  }

  // The title is the user's name, or a prompt's own ("Your Name Please"); the layout's 936 twips
  // hold neither in any legible face, so it spans the text below it.
  LabelHead.Create(*this, 240, 1680, 4932, 192);
  TextMessage.Create(*this, 240, 1920, 4932, 6132);
  TextMessage.setMultiLine(true);
  TextMessage.setScrollBars(2);
  // The text is there to be read: nothing may change it, by key, paste or drop.
  TextMessage.setLocked(true);
  LabelOK.Create(*this, 4608, 8160, 252, 192);
  LabelOK.setAlignment(tk::vbRightJustify);
  ImageOK.Create(*this, 4920, 8160, 168, 168);

  for (tk::Label *label : {&LabelMsgFormCaption, &LabelCancel, &LabelHead, &LabelOK}) {
    label->setBackStyle(0);
  }
  LabelName.ForEach([](int, tk::Label &label) { label.setBackStyle(0); });

  ImageOK.Click = [this] { ImageOK_Click(); };
  ImageOK.MouseDown = [this](int, int, int, int) { ImageOK_MouseDown(); };
  ImageOK.MouseUp = [this](int, int, int, int) { ImageOK_MouseUp(); };
  ImageCancel.Click = [this] { ImageCancel_Click(); };
  ImageCancel.MouseDown = [this](int, int, int, int) { ImageCancel_MouseDown(); };
  ImageCancel.MouseUp = [this](int, int, int, int) { ImageCancel_MouseUp(); };
  TextMessage.KeyPress = [this](int &KeyAscii) { TextMessage_KeyPress(KeyAscii); };
}

void frmMessage::Form_Load() {
  setWidth(5400);
  setHeight(8652);
  const QSize screen = p_.platform.system.ScreenTwips();
  setLeft((screen.width() - Width()) / 2);
  setTop((screen.height() - Height()) / 2);
}

void frmMessage::Form_Unload() {
  // Escape or the window manager closed the window: that is the Cancel (No) reply.
  if (!replied_ && p_.message.Window() == this) {
    MessageReplyCancel(p_);
  }
}

void frmMessage::UnloadAfterReply() {
  replied_ = true;
  Unload();
}

void frmMessage::ImageOK_Click() { MessageReplyOK(p_); }

void frmMessage::ImageCancel_Click() { MessageReplyCancel(p_); }

void frmMessage::ImageOK_MouseDown() { ImageOK.setPicture(MessageFacePressed(p_)); }

void frmMessage::ImageOK_MouseUp() { ImageOK.setPicture(MessageFaceEnabled(p_)); }

void frmMessage::ImageCancel_MouseDown() { ImageCancel.setPicture(MessageFacePressed(p_)); }

void frmMessage::ImageCancel_MouseUp() { ImageCancel.setPicture(MessageFaceEnabled(p_)); }

// Nothing is typed into the text; Enter answers OK (Yes) as long as OK is enabled, Escape Cancel
// (No).
void frmMessage::TextMessage_KeyPress(int &KeyAscii) {
  const int key = KeyAscii;
  KeyAscii = 0;
  if (key == KeyEnter && ImageOK.Enabled()) {
    ImageOK_Click();
  } else if (key == KeyEscape) {
    MessageReplyCancel(p_);
  }
}

void frmMessage::TextName_Change(int Index) {
  tk::TextBox &box = TextName[Index];
  // Only ASCII letters, however the text arrived (typed, pasted, dropped, filled in).
  const QString text = box.Text();
  QString letters;
  int caret = 0;
  for (int i = 0; i < text.size(); ++i) {
    if (IsAsciiLetter(text[i])) {
      letters += text[i];
      if (i < box.SelStart()) {
        ++caret;
      }
    }
  }
  if (letters != text) {
    box.setText(letters); // runs this handler again with the letters alone
    box.setSelStart(caret);
    return;
  }

  const QString first = TextName[0].Text();
  const QString last = TextName[1].Text();
  const QString nick = TextName[2].Text();
  TextMessage.setText(NamePreviewText(first, last, nick));
  ImageOK.setEnabled(!first.isEmpty() || !last.isEmpty() || !nick.isEmpty());
  ShowButtonFaces();
}

void frmMessage::TextName_KeyPress(int, int &KeyAscii) {
  if (KeyAscii == KeyEnter) {
    KeyAscii = 0;
    if (ImageOK.Enabled()) {
      ImageOK_Click();
    }
  } else if (KeyAscii == KeyEscape) {
    KeyAscii = 0;
    MessageReplyCancel(p_);
  } else if (KeyAscii != KeyBackspace && !IsAsciiLetter(QChar(KeyAscii))) {
    KeyAscii = 0;
  }
}

void frmMessage::ShowButtonFaces() {
  ImageOK.setPicture(ImageOK.Enabled() ? MessageFaceEnabled(p_) : MessageFaceDisabled(p_));
  ImageCancel.setPicture(ImageCancel.Enabled() ? MessageFaceEnabled(p_) : MessageFaceDisabled(p_));
}
