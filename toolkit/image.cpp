/*
 * Image draws its picture unscaled at the widget's top-left from a paint callback; setPicture
 * stores the new picture and requests a repaint.
 */
#include "toolkit/image.h"

#include "toolkit/detail/painted_widget.h"

#include <QPainter>

namespace tk {

Image::Image()
    : Control(new PaintedWidget([this](QPainter &painter, const QWidget &) {
        painter.drawImage(QPoint(0, 0), picture_.image());
      })) {}

Image::Image(Container &parent, int left, int top, int width, int height) : Image() {
  Create(parent, left, top, width, height);
}

void Image::setPicture(const tk::Picture &picture) {
  picture_ = picture;
  widget()->update();
}

} // namespace tk
