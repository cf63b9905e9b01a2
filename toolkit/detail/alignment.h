#pragma once
// The program's Alignment values as Qt alignment.

#include "toolkit/control.h"

#include <Qt>

namespace tk {

inline Qt::Alignment HorizontalAlignment(int alignment) {
  switch (alignment) {
  case vbRightJustify:
    return Qt::AlignRight;
  case vbCenter:
    return Qt::AlignHCenter;
  default:
    return Qt::AlignLeft;
  }
}

} // namespace tk
