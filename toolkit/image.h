#pragma once
// An image control: shows its picture unscaled from its top-left, transparent elsewhere; mouse
// events, no focus.

#include "toolkit/control.h"
#include "toolkit/picture.h"

namespace tk {

class Image : public Control {
public:
  Image();
  Image(Container &parent, int left, int top, int width, int height);

  tk::Picture Picture() const { return picture_; }
  void setPicture(const tk::Picture &picture);

private:
  tk::Picture picture_;
};

} // namespace tk
