/*
 * Paints a group frame. It fills the background; when borderStyle_ is nonzero it also draws an
 * etched rectangle and, if a caption is set, writes the caption over a gap cut in the top edge.
 * Each setter stores its value and repaints.
 */
#include "toolkit/frame.h"

#include "toolkit/detail/painted_widget.h"

#include <QFontMetrics>
#include <QPainter>

namespace tk {

Frame::Frame()
    : Container(new PaintedWidget([this](QPainter &painter, const QWidget &widget) {
        painter.fillRect(widget.rect(), ToQColor(BackColor()));
        // Style 0 shows only the background, and no caption either.
        if (borderStyle_ == 0) {
          return;
        }
        const QFontMetrics metrics(widget.font());
        // The top edge sits at half the text height (16 pixels gives y=8), so it runs through the
        // middle of the caption.
        const int lineY = caption_.isEmpty() ? 0 : metrics.height() / 2;
        // An etched edge, as the desktop draws group frames.
        const QRect edge = widget.rect().adjusted(0, lineY, -1, -1);
        painter.setPen(QColor(128, 128, 128));
        painter.drawRect(edge.adjusted(0, 0, -1, -1));
        // A white rectangle offset one pixel from the grey one makes the edge look etched.
        painter.setPen(QColor(255, 255, 255));
        painter.drawRect(edge.adjusted(1, 1, 0, 0));
        if (!caption_.isEmpty()) {
          const int textLeft = 8;
          // "&&" shows as one "&"; a single "&" underlines the letter after it.
          const QRect text(textLeft, 0, metrics.size(Qt::TextShowMnemonic, caption_).width() + 4,
                           metrics.height());
          // The filled box, 8 pixels in and 4 pixels wider than the text, hides the edge behind
          // the caption.
          painter.fillRect(text, ToQColor(BackColor()));
          painter.setFont(widget.font());
          painter.setPen(widget.palette().color(
              widget.isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
          painter.drawText(text, Qt::AlignCenter | Qt::TextShowMnemonic, caption_);
        }
      })) {}

Frame::Frame(Container &parent, int left, int top, int width, int height) : Frame() {
  Create(parent, left, top, width, height);
}

void Frame::setCaption(const QString &caption) {
  caption_ = caption;
  widget()->update();
}

void Frame::setBorderStyle(int style) {
  borderStyle_ = style;
  widget()->update();
}

} // namespace tk
