#pragma once
// An option button with a caption. The option buttons of one container form a group: choosing
// one clears the others (their Click does not run). Writing Value = true runs Click always, also
// when it already was true; a user's click does the same.

#include "toolkit/marked_button.h"

namespace tk {

class OptionButton : public MarkedButton {
public:
  OptionButton();
  OptionButton(Container &parent, int left, int top, int width, int height);

  bool Value() const { return value_; }
  void setValue(bool value);

protected:
  void MouseClicked() override;

private:
  void ShowValue();
  bool value_ = false;
};

} // namespace tk
