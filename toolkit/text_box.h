#pragma once
// A text box. Typing runs KeyDown, KeyPress (the handler may change KeyAscii or set it to 0 to
// swallow the key), then the edit, then Change; Enter (13), Escape (27) and Backspace (8) reach
// KeyPress too. Writing Text runs Change when the text differs. A multi-line box keeps line
// breaks as CR LF in Text, and SelStart / SelLength count them as two characters, as the program
// expects. Dropped text (OLEDropMode 2, automatic) is inserted where it is dropped and runs
// Change as typing does; a locked or disabled box takes no drop.

#include "toolkit/control.h"

#include <QString>

#include <memory>

namespace tk {

class TextEditor;

class TextBox : public Control {
public:
  TextBox();
  TextBox(Container &parent, int left, int top, int width, int height);
  ~TextBox() override;

  QString Text() const;
  void setText(const QString &text);

  // Selection in characters of Text: SelStart is the caret (the selection's start), SelLength
  // the number of characters selected after it. Writing SelStart clears the selection.
  int SelStart() const;
  void setSelStart(int start);
  int SelLength() const;
  void setSelLength(int length);
  QString SelText() const;

  // A locked box can be selected and scrolled but not edited by the user.
  bool Locked() const { return locked_; }
  void setLocked(bool locked);

  // Chooses a one-line or multi-line box; the text is kept.
  bool MultiLine() const { return multiLine_; }
  void setMultiLine(bool multiLine);
  // 0 none, 1 horizontal, 2 vertical, 3 both (multi-line boxes only).
  int ScrollBars() const { return scrollBars_; }
  void setScrollBars(int bars);

  int Alignment() const { return alignment_; }
  void setAlignment(int alignment);
  int BorderStyle() const { return borderStyle_; }
  void setBorderStyle(int style);

  // 0 takes no drop, 2 (automatic) takes dropped text.
  int OLEDropMode() const { return oleDropMode_; }
  void setOLEDropMode(int mode);

  std::function<void()> Change;

protected:
  bool KeyTyped(int keyAscii, const QKeyEvent &event) override;

private:
  void MakeEditor();
  // Runs Change when the text differs from what the program last saw.
  void Changed();

  std::unique_ptr<TextEditor> editor_;
  QString lastText_;
  bool editing_ = false; // the toolkit itself is changing the editor's text
  bool locked_ = false;
  bool multiLine_ = false;
  int scrollBars_ = 0;
  int alignment_ = vbLeftJustify;
  int borderStyle_ = 1;
  int oleDropMode_ = 0;
};

} // namespace tk
