#include "toolkit/text_box.h"

#include "toolkit/detail/event_bridge.h"
#include "toolkit/detail/text_editor.h"

#include <QKeyEvent>
#include <QResizeEvent>
#include <QWidget>

#include <stdexcept>

namespace tk {

namespace {

// Holds the editor and keeps it filling the box.
class TextBoxWidget : public QWidget {
protected:
  void resizeEvent(QResizeEvent *event) override {
    for (QObject *child : children()) {
      if (auto *editor = qobject_cast<QWidget *>(child)) {
        editor->setGeometry(rect());
      }
    }
    QWidget::resizeEvent(event);
  }
};

} // namespace

TextBox::TextBox() : Control(new TextBoxWidget) {
  setBackColor(SystemWindowBackground);
  setForeColor(SystemWindowText);
  MakeEditor();
}

TextBox::TextBox(Container &parent, int left, int top, int width, int height) : TextBox() {
  Create(parent, left, top, width, height);
}

TextBox::~TextBox() = default;

void TextBox::MakeEditor() {
  const QString text = editor_ ? editor_->text() : QString();
  editor_.reset(); // the old editor goes before the new one takes the focus proxy
  editor_ = std::make_unique<TextEditor>(*widget(), multiLine_);
  Watch(editor_->widget(), true);
  if (&editor_->mouseWidget() != &editor_->widget()) {
    Watch(editor_->mouseWidget(), true);
  }
  editing_ = true;
  editor_->setText(text);
  editing_ = false;
  editor_->setReadOnly(locked_);
  editor_->setAlignment(alignment_);
  editor_->setFramed(borderStyle_ != 0);
  editor_->setScrollBars(scrollBars_);
  editor_->setAcceptDrops(oleDropMode_ == 2);
  editor_->onChanged([this] {
    if (!editing_) {
      // A paste, a deletion or a drop: the user changed the text, and Change runs for desktop
      // input.
      Guarded([this] { Changed(); });
    }
  });
}

void TextBox::Changed() {
  const QString now = editor_->text();
  if (now == lastText_) {
    return;
  }
  lastText_ = now;
  if (Change) {
    Change();
  }
}

QString TextBox::Text() const { return editor_->text(); }

void TextBox::setText(const QString &text) {
  if (text == editor_->text()) {
    return;
  }
  editing_ = true;
  editor_->setText(text);
  editing_ = false;
  Changed();
}

int TextBox::SelStart() const { return editor_->selStart(); }

void TextBox::setSelStart(int start) {
  if (start < 0) {
    throw std::out_of_range("SelStart below 0");
  }
  editor_->select(start, 0);
}

int TextBox::SelLength() const { return editor_->selLength(); }

void TextBox::setSelLength(int length) {
  if (length < 0) {
    throw std::out_of_range("SelLength below 0");
  }
  editor_->select(editor_->selStart(), length);
}

QString TextBox::SelText() const { return Text().mid(SelStart(), SelLength()); }

void TextBox::setLocked(bool locked) {
  locked_ = locked;
  editor_->setReadOnly(locked);
}

void TextBox::setMultiLine(bool multiLine) {
  if (multiLine == multiLine_) {
    return;
  }
  multiLine_ = multiLine;
  MakeEditor();
}

void TextBox::setScrollBars(int bars) {
  scrollBars_ = bars;
  editor_->setScrollBars(bars);
}

void TextBox::setAlignment(int alignment) {
  alignment_ = alignment;
  editor_->setAlignment(alignment);
}

void TextBox::setBorderStyle(int style) {
  borderStyle_ = style;
  editor_->setFramed(style != 0);
}

void TextBox::setOLEDropMode(int mode) {
  oleDropMode_ = mode;
  editor_->setAcceptDrops(mode == 2);
}

bool TextBox::KeyTyped(int keyAscii, const QKeyEvent &event) {
  if (keyAscii == 0) {
    return false; // a key that types nothing (arrows, Delete) edits as the desktop does
  }
  if (keyAscii < 32 && keyAscii == KeyAsciiOf(event) && keyAscii != 8 && keyAscii != 13 &&
      keyAscii != 27) {
    return false; // Ctrl with a letter: copy, cut, paste, select all
  }
  if (locked_) {
    return true;
  }
  editing_ = true;
  if (keyAscii == 8) {
    editor_->backspace();
  } else if (keyAscii == 13) {
    if (multiLine_) {
      editor_->insert(QStringLiteral("\r\n"));
    }
  } else if (keyAscii >= 32) {
    const char32_t typed = static_cast<char32_t>(keyAscii);
    editor_->insert(QString::fromUcs4(&typed, 1));
  }
  editing_ = false;
  // The edit and its caret are in place before Change runs, so a selection that Change sets
  // is the one the user sees. The key is typed whatever Change does: a failing handler must not
  // hand the key on to the editor, which would type it a second time.
  Guarded([this] { Changed(); });
  return true;
}

} // namespace tk
