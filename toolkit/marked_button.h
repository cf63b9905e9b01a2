#pragma once
// What check boxes and option buttons share: a caption beside a mark, drawn flat in the
// control's own colours on its own ground, that a left click or the Space key sets. Each kind
// keeps its own Value and what a click does to it (MouseClicked); the Space key does the same.

#include "toolkit/control.h"

#include <QString>

class QAbstractButton;

namespace tk {

class MarkedButton : public Control {
public:
  QString Caption() const { return caption_; }
  void setCaption(const QString &caption);

protected:
  // Takes ownership of the Qt button that draws the control.
  explicit MarkedButton(QAbstractButton *button);
  void ApplyColors() override;
  bool KeyTyped(int keyAscii, const QKeyEvent &event) override;

private:
  QString caption_;
};

} // namespace tk
