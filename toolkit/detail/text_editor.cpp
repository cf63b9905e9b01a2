/*
 * Wraps either a QLineEdit or a QPlainTextEdit, created as a child of the outer widget, and
 * chooses by which pointer is set. Text and positions cross the interface with each line break as
 * CR LF. A multi-line editor holds each break as one "\n", so widgetPos and programPos convert
 * between the two counts. Changes made through the Qt widget reach the control through the
 * onChanged callback.
 */
#include "toolkit/detail/text_editor.h"

#include "toolkit/detail/alignment.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>

#include <algorithm>
#include <limits>

namespace tk {

namespace {

const QString CrLf = QStringLiteral("\r\n");

} // namespace

TextEditor::TextEditor(QWidget &outer, bool multiLine) {
  if (multiLine) {
    plain_ = new QPlainTextEdit(&outer);
    // Tab moves the focus on instead of typing a tab; both scroll bars stay off until
    // setScrollBars turns them on.
    plain_->setTabChangesFocus(true);
    plain_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    plain_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    plain_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  } else {
    line_ = new QLineEdit(&outer);
    // Raises QLineEdit's default length limit to the largest int, so long text is never cut.
    line_->setMaxLength(std::numeric_limits<int>::max());
  }
  widget().setFocusPolicy(Qt::StrongFocus);
  // Focus given to the outer widget passes to the editor, and the editor covers the outer widget.
  outer.setFocusProxy(&widget());
  widget().setGeometry(outer.rect());
  widget().show();
}

// The editor is deleted here rather than left for the outer widget's destruction.
TextEditor::~TextEditor() { delete &widget(); }

QWidget &TextEditor::widget() const {
  return plain_ != nullptr ? static_cast<QWidget &>(*plain_) : static_cast<QWidget &>(*line_);
}

QWidget &TextEditor::mouseWidget() const {
  return plain_ != nullptr ? *plain_->viewport() : widget();
}

QString TextEditor::text() const {
  if (line_ != nullptr) {
    return line_->text();
  }
  QString text = plain_->toPlainText();
  // One "\n" becomes two characters, so this text is longer than the widget's by one per break.
  text.replace(QLatin1Char('\n'), CrLf);
  return text;
}

void TextEditor::setText(const QString &text) {
  if (line_ != nullptr) {
    line_->setText(text);
    line_->setCursorPosition(0);
    return;
  }
  QString lines = text;
  lines.replace(CrLf, QStringLiteral("\n"));
  // After CR LF pairs are converted, a lone CR also becomes a break; a lone LF stays a break.
  lines.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  plain_->setPlainText(lines);
}

// In "ab\ncd" program positions 0, 1 and 4 give 0, 1 and 3, and both 2 and 3 give 2.
int TextEditor::widgetPos(int programPos) const {
  if (line_ != nullptr) {
    return programPos;
  }
  const QString lines = plain_->toPlainText();
  int counted = 0;
  for (int i = 0; i < lines.size(); ++i) {
    const int step = lines[i] == QLatin1Char('\n') ? 2 : 1;
    if (counted + step > programPos) {
      return i; // inside a CR LF pair: before the break
    }
    counted += step;
  }
  // A position past the end gives the widget text's length.
  return static_cast<int>(lines.size());
}

int TextEditor::programPos(int widgetPos) const {
  if (line_ != nullptr) {
    return widgetPos;
  }
  const QString lines = plain_->toPlainText();
  // Adds one for each "\n" before the position: widget position 3 in "ab\ncd" gives 4.
  return widgetPos + static_cast<int>(lines.left(widgetPos).count(QLatin1Char('\n')));
}

int TextEditor::selStart() const {
  if (line_ != nullptr) {
    // Without a selection the start is the caret's position.
    return line_->hasSelectedText() ? line_->selectionStart() : line_->cursorPosition();
  }
  return programPos(plain_->textCursor().selectionStart());
}

int TextEditor::selLength() const {
  if (line_ != nullptr) {
    return line_->hasSelectedText() ? line_->selectionLength() : 0;
  }
  const QTextCursor cursor = plain_->textCursor();
  // Both ends are converted, so a selected break counts as two characters.
  return programPos(cursor.selectionEnd()) - programPos(cursor.selectionStart());
}

void TextEditor::select(int start, int length) {
  // A selection reaching past the end ends at the end (start + length may not even be an int).
  const int size = static_cast<int>(text().size());
  start = std::clamp(start, 0, size);
  // start is already within 0..size, so size - start is never negative.
  length = std::clamp(length, 0, size - start);
  if (line_ != nullptr) {
    if (length == 0) {
      line_->setCursorPosition(start);
    } else {
      line_->setSelection(start, length);
    }
    return;
  }
  const int from = widgetPos(start);
  const int to = widgetPos(start + length);
  QTextCursor cursor = plain_->textCursor();
  cursor.setPosition(from);
  // The anchor stays at the start and the caret goes to the end; with length 0 nothing is
  // selected.
  cursor.setPosition(std::max(from, to), QTextCursor::KeepAnchor);
  plain_->setTextCursor(cursor);
}

void TextEditor::insert(const QString &text) {
  if (line_ != nullptr) {
    line_->insert(text);
    return;
  }
  QString lines = text;
  // Only CR LF pairs become breaks here; a lone CR is inserted as it is, unlike in setText.
  lines.replace(CrLf, QStringLiteral("\n"));
  QTextCursor cursor = plain_->textCursor();
  cursor.insertText(lines);
  // Setting the cursor back moves the widget's caret to after the inserted text.
  plain_->setTextCursor(cursor);
}

void TextEditor::backspace() {
  if (line_ != nullptr) {
    line_->backspace();
    return;
  }
  QTextCursor cursor = plain_->textCursor();
  if (cursor.hasSelection()) {
    cursor.removeSelectedText();
  } else {
    // A break is one "\n" in the widget, so one deletion removes a whole CR LF.
    cursor.deletePreviousChar();
  }
  plain_->setTextCursor(cursor);
}

void TextEditor::setReadOnly(bool readOnly) {
  if (line_ != nullptr) {
    line_->setReadOnly(readOnly);
  } else {
    plain_->setReadOnly(readOnly);
    // A locked box still shows where its caret is and can be selected with the keyboard.
    plain_->setTextInteractionFlags(readOnly
                                        ? Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard
                                        : Qt::TextEditorInteraction);
  }
}

void TextEditor::setAlignment(int alignment) {
  if (line_ != nullptr) {
    // At the top inside the edge, as the desktop the program was made for puts it: a box taller
    // than the window around it (the command box is) still shows every letter whole.
    line_->setAlignment(HorizontalAlignment(alignment) | Qt::AlignTop);
    return;
  }
  QTextOption option = plain_->document()->defaultTextOption();
  option.setAlignment(HorizontalAlignment(alignment));
  // The document's default option sets the alignment for every paragraph at once.
  plain_->document()->setDefaultTextOption(option);
}

void TextEditor::setFramed(bool framed) {
  if (line_ != nullptr) {
    line_->setFrame(framed);
  } else {
    plain_->setFrameStyle(framed ? QFrame::StyledPanel | QFrame::Sunken : QFrame::NoFrame);
  }
}

void TextEditor::setScrollBars(int bars) {
  if (plain_ == nullptr) {
    return;
  }
  // Bit 1 asks for the horizontal bar and bit 2 for the vertical one, so 3 asks for both; a
  // one-line editor ignores this.
  const bool horizontal = (bars & 1) != 0;
  const bool vertical = (bars & 2) != 0;
  plain_->setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  plain_->setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  // Without a horizontal bar long lines wrap at words.
  plain_->setLineWrapMode(horizontal ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
}

void TextEditor::setAcceptDrops(bool accept) {
  widget().setAcceptDrops(accept);
  if (plain_ != nullptr) {
    // A multi-line editor's viewport receives the drops, so it is set as well.
    plain_->viewport()->setAcceptDrops(accept);
  }
}

void TextEditor::onChanged(std::function<void()> changed) {
  if (line_ != nullptr) {
    // textChanged also fires when the program sets the text, not only on the user's edits; the new
    // text is dropped.
    QObject::connect(line_, &QLineEdit::textChanged, line_,
                     [changed = std::move(changed)](const QString &) { changed(); });
  } else {
    QObject::connect(plain_, &QPlainTextEdit::textChanged, plain_, std::move(changed));
  }
}

} // namespace tk
