#include "toolkit/marked_button.h"

#include "toolkit/detail/flat_style.h"

#include <QAbstractButton>
#include <QKeyEvent>

namespace tk {

MarkedButton::MarkedButton(QAbstractButton *button) : Control(button) {
  button->setStyle(FlatStyle());
  button->setFocusPolicy(Qt::StrongFocus);
  button->setAutoFillBackground(true);
}

void MarkedButton::setCaption(const QString &caption) {
  caption_ = caption;
  static_cast<QAbstractButton *>(widget())->setText(caption);
}

bool MarkedButton::KeyTyped(int keyAscii, const QKeyEvent &) {
  if (keyAscii != ' ') {
    return false;
  }
  // The key is the control's even when Click fails: the desktop's button must not toggle too.
  Guarded([this] { MouseClicked(); });
  return true;
}

void MarkedButton::ApplyColors() {
  Control::ApplyColors();
  widget()->setBackgroundRole(QPalette::Window);
}

} // namespace tk
