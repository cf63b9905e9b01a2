/*
 * OptionButton keeps its own value and its own group, because Qt's exclusivity is turned off.
 * setValue(true) clears every other option button among the parent's children and then runs Click.
 */
#include "toolkit/option_button.h"

#include <QRadioButton>

namespace tk {

namespace {

QRadioButton *UngroupedButton() {
  auto *button = new QRadioButton;
  // The group is kept here, by container, not by Qt.
  button->setAutoExclusive(false);
  return button;
}

} // namespace

OptionButton::OptionButton() : MarkedButton(UngroupedButton()) {}

OptionButton::OptionButton(Container &parent, int left, int top, int width, int height)
    : OptionButton() {
  Create(parent, left, top, width, height);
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
      // Cleared siblings are changed through value_ rather than setValue, so their Click does not
      // run.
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

// A click by the user always writes true, so Click runs even on a button that was already chosen.
void OptionButton::MouseClicked() { setValue(true); }

} // namespace tk
