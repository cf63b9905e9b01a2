/*
 * Line keeps its end points in twips relative to its container and sizes a widget the mouse passes
 * through to their bounding box. The paint callback draws the segment in that widget's own
 * coordinates, and every coordinate or width change runs Place so the widget keeps following the
 * line.
 */
#include "toolkit/line.h"

#include "toolkit/detail/painted_widget.h"
#include "toolkit/twips.h"

#include <QPainter>

#include <algorithm>
#include <cstdlib>

namespace tk {

Line::Line()
    : Control(new PaintedWidget([this](QPainter &painter, const QWidget &) {
        // The end points are shifted by the box's top-left corner, so a line from (600, 300) to
        // (0, 0) draws from (ToPixels(600), ToPixels(300)) to the widget's origin.
        const int left = std::min(x1_, x2_);
        const int top = std::min(y1_, y2_);
        painter.setPen(QPen(ToQColor(borderColor_), borderWidth_));
        painter.drawLine(QPoint(ToPixels(x1_ - left), ToPixels(y1_ - top)),
                         QPoint(ToPixels(x2_ - left), ToPixels(y2_ - top)));
      })) {
  // A line has no events: the mouse reaches what lies below it.
  widget()->setAttribute(Qt::WA_TransparentForMouseEvents);
}

Line::Line(Container &parent, int x1, int y1, int x2, int y2) : Line() {
  Create(parent, x1, y1, x2, y2);
}

void Line::Create(Container &parent, int x1, int y1, int x2, int y2) {
  x1_ = x1;
  y1_ = y1;
  x2_ = x2;
  y2_ = y2;
  // The base control is created at zero size, and Place then sets the real box, so the end points
  // must already be stored at this point.
  Control::Create(parent, 0, 0, 0, 0);
  Place();
}

void Line::Place() {
  // The widget covers the line's box, one pixel wider and taller so the end points show.
  const int extra = ToTwips(borderWidth_);
  Move(std::min(x1_, x2_), std::min(y1_, y2_), std::abs(x2_ - x1_) + extra,
       std::abs(y2_ - y1_) + extra);
}

void Line::setX1(int twips) {
  x1_ = twips;
  Place();
}

void Line::setY1(int twips) {
  y1_ = twips;
  Place();
}

void Line::setX2(int twips) {
  x2_ = twips;
  Place();
}

void Line::setY2(int twips) {
  y2_ = twips;
  Place();
}

void Line::setBorderColor(Color color) {
  borderColor_ = color;
  widget()->update();
}

void Line::setBorderWidth(int pixels) {
  borderWidth_ = std::max(1, pixels);
  Place();
  widget()->update();
}

} // namespace tk
