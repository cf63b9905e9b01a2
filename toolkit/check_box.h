#pragma once
// A check box with a caption. Value is 0 unchecked, 1 checked, 2 greyed. A user's click toggles
// between 0 and 1 and runs Click; writing a different Value runs Click, the same value nothing.

#include "toolkit/marked_button.h"

namespace tk {

enum CheckValue : int { vbUnchecked = 0, vbChecked = 1, vbGrayed = 2 };

class CheckBox : public MarkedButton {
public:
  CheckBox();
  CheckBox(Container &parent, int left, int top, int width, int height);

  int Value() const { return value_; }
  void setValue(int value);

protected:
  void MouseClicked() override;

private:
  void ShowValue();
  int value_ = vbUnchecked;
};

} // namespace tk
