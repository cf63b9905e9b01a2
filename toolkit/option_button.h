#pragma once
// An option button with a caption. The option buttons of one container form a group: choosing
// one clears the others (their Click does not run). Writing Value = true runs Click always, also
// when it already was true; a user's click does the same.

#include "toolkit/control.h"

#include <QString>

namespace tk {

class OptionButton : public Control {
public:
  OptionButton();
  OptionButton(Container &parent, int left, int top, int width, int height);

  QString Caption() const { return caption_; }
  void setCaption(const QString &caption);

  bool Value() const { return value_; }
  void setValue(bool value);

protected:
  void ApplyColors() override;
  void MouseClicked() override;
  bool KeyTyped(int keyAscii, const QKeyEvent &event) override;

private:
  void ShowValue();
  QString caption_;
  bool value_ = false;
};

} // namespace tk
