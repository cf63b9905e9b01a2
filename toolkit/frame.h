#pragma once
// A frame: a container with a caption on its border (BorderStyle 1) or no border at all
// (BorderStyle 0). Children are placed from the frame's top-left corner. Mouse events where no
// child covers it (MouseMove and the others). The caption is drawn as a label draws its own.

#include "toolkit/control.h"

#include <QString>

namespace tk {

class Frame : public Container {
public:
  Frame();
  Frame(Container &parent, int left, int top, int width, int height);

  QString Caption() const { return caption_; }
  void setCaption(const QString &caption);

  int BorderStyle() const { return borderStyle_; }
  void setBorderStyle(int style);

private:
  QString caption_;
  int borderStyle_ = 1;
};

} // namespace tk
