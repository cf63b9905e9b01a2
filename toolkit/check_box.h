#pragma once
// A check box with a caption. Value is 0 unchecked, 1 checked, 2 greyed. A user's click toggles
// between 0 and 1 and runs Click; writing a different Value runs Click, the same value nothing.

#include "toolkit/control.h"

#include <QString>

namespace tk {

enum CheckValue : int { vbUnchecked = 0, vbChecked = 1, vbGrayed = 2 };

class CheckBox : public Control {
public:
  CheckBox();
  CheckBox(Container &parent, int left, int top, int width, int height);

  QString Caption() const { return caption_; }
  void setCaption(const QString &caption);

  int Value() const { return value_; }
  void setValue(int value);

protected:
  void ApplyColors() override;
  void MouseClicked() override;
  bool KeyTyped(int keyAscii, const QKeyEvent &event) override;

private:
  void ShowValue();
  QString caption_;
  int value_ = vbUnchecked;
};

} // namespace tk
