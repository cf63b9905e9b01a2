#include "toolkit/option_button.h"

#include "toolkit/detail/flat_style.h"

#include <QKeyEvent>
#include <QRadioButton>

namespace tk {

OptionButton::OptionButton() : Control(new QRadioButton) {
  auto *button = static_cast<QRadioButton *>(widget());
  // The group is kept here, by container, not by Qt.
  button->setAutoExclusive(false);
  button->setStyle(FlatStyle());
  button->setFocusPolicy(Qt::StrongFocus);
  button->setAutoFillBackground(true);
}

OptionButton::OptionButton(Container &parent, int left, int top, int width, int height)
    : OptionButton() {
  Create(parent, left, top, width, height);
}

void OptionButton::setCaption(const QString &caption) {
  caption_ = caption;
  static_cast<QRadioButton *>(widget())->setText(caption);
}

void OptionButton::setValue(bool value) {
  value_ = value;
  ShowValue();
  if (!value) {
    return;
  }
  if (Parent() != nullptr) {
    for (Control *sibling : Parent()->Children()) {
      auto *option = dynamic_cast<OptionButton *>(sibling);
      if (option != nullptr && option != this && option->value_) {
        option->value_ = false;
        option->ShowValue();
      }
    }
  }
  if (Click) {
    Click();
  }
}

void OptionButton::ShowValue() { static_cast<QRadioButton *>(widget())->setChecked(value_); }

void OptionButton::MouseClicked() { setValue(true); }

bool OptionButton::KeyTyped(int keyAscii, const QKeyEvent &) {
  if (keyAscii != ' ') {
    return false;
  }
  // The key is the control's even when Click fails: the desktop's button must not toggle too.
  Guarded([this] { setValue(true); });
  return true;
}

void OptionButton::ApplyColors() {
  Control::ApplyColors();
  widget()->setBackgroundRole(QPalette::Window);
}

} // namespace tk
