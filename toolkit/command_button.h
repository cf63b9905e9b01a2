#pragma once
// A command button used as a hidden dispatch point: another window stores a request and writes
// Value = true, which runs Click at once, inside the writer; Value reads false again afterwards.

#include "toolkit/control.h"

#include <QString>

namespace tk {

class CommandButton : public Control {
public:
  CommandButton();
  CommandButton(Container &parent, int left, int top, int width, int height);

  QString Caption() const { return caption_; }
  void setCaption(const QString &caption);

  bool Value() const { return pressing_; }
  void setValue(bool value);

private:
  QString caption_;
  bool pressing_ = false;
};

} // namespace tk
