#pragma once
// The message window: a caption, the message title and text, the three name boxes of the name
// prompts, and the OK (Yes) and Cancel (No) buttons. It is loaded anew for every message and
// unloaded by the reply; closing it any other way is the Cancel (No) reply.

#include "toolkit/toolkit.h"

struct Program;

class frmMessage : public tk::Form {
public:
  explicit frmMessage(Program &p);

  tk::Label LabelMsgFormCaption;
  tk::Label LabelCancel;
  tk::Image ImageCancel;
  tk::ControlArray<tk::Label> LabelName;
  tk::ControlArray<tk::TextBox> TextName;
  tk::Label LabelHead;
  tk::TextBox TextMessage;
  tk::Label LabelOK;
  tk::Image ImageOK;

  void ImageOK_Click();
  void ImageCancel_Click();
  void ImageOK_MouseDown();
  void ImageOK_MouseUp();
  void ImageCancel_MouseDown();
  void ImageCancel_MouseUp();
  void TextMessage_KeyPress(int &KeyAscii);
  void TextName_Change(int Index);
  void TextName_KeyPress(int Index, int &KeyAscii);

  // Gives each button the face for its state, enabled or disabled.
  void ShowButtonFaces();
  // The reply unloads the window; any later close of it is no second reply.
  void UnloadAfterReply();

protected:
  void Form_Load() override;
  void Form_Unload() override;

private:
  Program &p_;
  bool replied_ = false;
};
