/*
 * Backs the control with a tristate Qt check box so the greyed value can show; setValue rejects
 * anything outside 0 to 2, does nothing for an unchanged value, otherwise shows the value and runs
 * Click, and a user's click goes through setValue too.
 */
#include "toolkit/check_box.h"

#include <QCheckBox>

#include <stdexcept>

namespace tk {

namespace {

QCheckBox *TristateBox() {
  auto *box = new QCheckBox;
  box->setTristate(true);
  return box;
}

} // namespace

CheckBox::CheckBox() : MarkedButton(TristateBox()) {}

CheckBox::CheckBox(Container &parent, int left, int top, int width, int height) : CheckBox() {
  Create(parent, left, top, width, height);
}

void CheckBox::setValue(int value) {
  if (value < vbUnchecked || value > vbGrayed) {
    throw std::out_of_range("check box value out of range");
  }
  if (value == value_) {
    return;
  }
  value_ = value;
  ShowValue();
  if (Click) {
    Click();
  }
}

void CheckBox::ShowValue() {
  static_cast<QCheckBox *>(widget())->setCheckState(value_ == vbChecked  ? Qt::Checked
                                                    : value_ == vbGrayed ? Qt::PartiallyChecked
                                                                         : Qt::Unchecked);
}

// A greyed box that is clicked becomes checked, as 2 is not 1.
void CheckBox::MouseClicked() { setValue(value_ == vbChecked ? vbUnchecked : vbChecked); }

} // namespace tk
