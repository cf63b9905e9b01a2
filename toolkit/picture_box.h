#pragma once
// A picture box: a container that shows a picture over its background colour, takes the focus
// (KeyPress reaches it) and has mouse events. It is no tab stop unless the program makes it one.
// BorderStyle 1 draws a sunken 2-pixel border and moves the inner area (picture and children)
// inside it; 0 has no border.

#include "toolkit/control.h"
#include "toolkit/picture.h"

namespace tk {

class PictureBox : public Container {
public:
  PictureBox();
  PictureBox(Container &parent, int left, int top, int width, int height);

  tk::Picture Picture() const { return picture_; }
  void setPicture(const tk::Picture &picture);

  int BorderStyle() const { return borderStyle_; }
  void setBorderStyle(int style);

  int InnerOffset() const override;

private:
  tk::Picture picture_;
  int borderStyle_ = 1;
};

} // namespace tk
