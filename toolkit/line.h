#pragma once
// A line from (X1, Y1) to (X2, Y2), twips in its container. It has no events: the mouse goes
// through it to what lies below.

#include "toolkit/control.h"

namespace tk {

class Line : public Control {
public:
  Line();
  Line(Container &parent, int x1, int y1, int x2, int y2);

  int X1() const { return x1_; }
  int Y1() const { return y1_; }
  int X2() const { return x2_; }
  int Y2() const { return y2_; }
  void setX1(int twips);
  void setY1(int twips);
  void setX2(int twips);
  void setY2(int twips);

  Color BorderColor() const { return borderColor_; }
  void setBorderColor(Color color);
  int BorderWidth() const { return borderWidth_; }
  void setBorderWidth(int pixels);

  // Places a line made with the default constructor.
  void Create(Container &parent, int x1, int y1, int x2, int y2);

private:
  void Place();
  int x1_ = 0;
  int y1_ = 0;
  int x2_ = 0;
  int y2_ = 0;
  Color borderColor_ = SystemWindowText;
  int borderWidth_ = 1;
};

} // namespace tk
