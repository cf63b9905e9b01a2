#include "toolkit/picture_box.h"

#include "toolkit/detail/painted_widget.h"

#include <QPainter>

namespace tk {

namespace {
constexpr int BorderPixels = 2;
}

PictureBox::PictureBox()
    : Container(new PaintedWidget([this](QPainter &painter, const QWidget &widget) {
        painter.fillRect(widget.rect(), ToQColor(BackColor()));
        if (borderStyle_ != 0) {
          // A sunken edge: dark above and left, light below and right.
          const QRect r = widget.rect();
          painter.setPen(QColor(128, 128, 128));
          painter.drawLine(r.topLeft(), r.topRight());
          painter.drawLine(r.topLeft(), r.bottomLeft());
          painter.setPen(QColor(64, 64, 64));
          painter.drawLine(r.topLeft() + QPoint(1, 1), r.topRight() + QPoint(-1, 1));
          painter.drawLine(r.topLeft() + QPoint(1, 1), r.bottomLeft() + QPoint(1, -1));
          painter.setPen(QColor(255, 255, 255));
          painter.drawLine(r.bottomLeft(), r.bottomRight());
          painter.drawLine(r.topRight(), r.bottomRight());
          painter.setPen(QColor(212, 208, 200));
          painter.drawLine(r.bottomLeft() + QPoint(1, -1), r.bottomRight() + QPoint(-1, -1));
          painter.drawLine(r.topRight() + QPoint(-1, 1), r.bottomRight() + QPoint(-1, -1));
        }
        const int inner = InnerOffset();
        painter.setClipRect(widget.rect().adjusted(inner, inner, -inner, -inner));
        painter.drawImage(QPoint(inner, inner), picture_.image());
      })) {
  widget()->setFocusPolicy(Qt::StrongFocus);
  // A picture box is a picture, a ground or a button for the mouse: it shows no focus and hears
  // no key unless the program makes it a tab stop, so Tab passes it by.
  setTabStop(false);
}

PictureBox::PictureBox(Container &parent, int left, int top, int width, int height) : PictureBox() {
  Create(parent, left, top, width, height);
}

void PictureBox::setPicture(const tk::Picture &picture) {
  picture_ = picture;
  widget()->update();
}

void PictureBox::setBorderStyle(int style) {
  borderStyle_ = style;
  PlaceChildren();
  widget()->update();
}

int PictureBox::InnerOffset() const { return borderStyle_ != 0 ? BorderPixels : 0; }

} // namespace tk
