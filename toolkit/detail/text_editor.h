#pragma once
// The editor inside a text box: a one-line or a multi-line Qt editor behind one interface that
// speaks in the program's terms. A multi-line editor holds line breaks as "\n"; its text and
// positions are given as the program sees them, with every break as CR LF (two characters).

#include <QString>

#include <functional>

class QLineEdit;
class QPlainTextEdit;
class QWidget;

namespace tk {

class TextEditor {
public:
  TextEditor(QWidget &outer, bool multiLine);
  ~TextEditor();
  TextEditor(const TextEditor &) = delete;
  TextEditor &operator=(const TextEditor &) = delete;

  QWidget &widget() const;
  // The widget that receives the mouse (a multi-line editor's viewport), else widget().
  QWidget &mouseWidget() const;
  bool multiLine() const { return plain_ != nullptr; }

  QString text() const;
  void setText(const QString &text);
  int selStart() const;
  int selLength() const;
  void select(int start, int length);
  // Replaces the selection by text and puts the caret after it.
  void insert(const QString &text);
  // Removes the selection, or else the character (or line break) before the caret.
  void backspace();

  void setReadOnly(bool readOnly);
  void setAlignment(int alignment);
  void setFramed(bool framed);
  void setScrollBars(int bars);
  void setAcceptDrops(bool accept);

  // Called for every change of the text, whoever made it.
  void onChanged(std::function<void()> changed);

private:
  int widgetPos(int programPos) const;
  int programPos(int widgetPos) const;

  QLineEdit *line_ = nullptr;
  QPlainTextEdit *plain_ = nullptr;
};

} // namespace tk
