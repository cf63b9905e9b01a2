#include "toolkit/check_box.h"

#include "toolkit/detail/flat_style.h"

#include <QCheckBox>
#include <QKeyEvent>

#include <stdexcept>

namespace tk {

CheckBox::CheckBox() : Control(new QCheckBox) {
  auto *box = static_cast<QCheckBox *>(widget());
  box->setTristate(true);
  box->setStyle(FlatStyle());
  box->setFocusPolicy(Qt::StrongFocus);
  box->setAutoFillBackground(true);
}

CheckBox::CheckBox(Container &parent, int left, int top, int width, int height) : CheckBox() {
  Create(parent, left, top, width, height);
}

void CheckBox::setCaption(const QString &caption) {
  caption_ = caption;
  static_cast<QCheckBox *>(widget())->setText(caption);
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

void CheckBox::MouseClicked() { setValue(value_ == vbChecked ? vbUnchecked : vbChecked); }

bool CheckBox::KeyTyped(int keyAscii, const QKeyEvent &) {
  if (keyAscii != ' ') {
    return false;
  }
  // The key is the control's even when Click fails: the desktop's button must not toggle too.
  Guarded([this] { MouseClicked(); });
  return true;
}

void CheckBox::ApplyColors() {
  Control::ApplyColors();
  widget()->setBackgroundRole(QPalette::Window);
}

} // namespace tk
