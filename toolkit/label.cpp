/*
 * Label paints everything in one callback: an optional background fill, then an optional one-pixel
 * border, then the caption wrapped inside what is left. Each setter stores its value and requests
 * a repaint. CaptionWidth measures the caption in twips.
 */
#include "toolkit/label.h"

#include "toolkit/detail/alignment.h"
#include "toolkit/detail/painted_widget.h"
#include "toolkit/twips.h"

#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

namespace tk {

Label::Label()
    : Control(new PaintedWidget([this](QPainter &painter, const QWidget &widget) {
        if (backStyle_ != 0) {
          painter.fillRect(widget.rect(), ToQColor(BackColor()));
        }
        QRect area = widget.rect();
        if (borderStyle_ != 0) {
          painter.setPen(ToQColor(ForeColor()));
          // The rectangle is shrunk by one pixel so its right and bottom edges fall inside the
          // widget, and the text area then gives up that pixel on every side.
          painter.drawRect(area.adjusted(0, 0, -1, -1));
          area.adjust(1, 1, -1, -1);
        }
        painter.setFont(widget.font());
        // The text takes its colour from the widget's palette, using the disabled group while the
        // widget is disabled; ForeColor is used only for the border.
        painter.setPen(widget.palette().color(
            widget.isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
        // "&&" shows as one "&"; a single "&" underlines the letter after it.
        painter.drawText(area,
                         HorizontalAlignment(alignment_) | Qt::AlignTop | Qt::TextWordWrap |
                             Qt::TextShowMnemonic,
                         caption_);
      })) {}

Label::Label(Container &parent, int left, int top, int width, int height) : Label() {
  Create(parent, left, top, width, height);
}

void Label::setCaption(const QString &caption) {
  caption_ = caption;
  widget()->update();
}

void Label::setAlignment(int alignment) {
  alignment_ = alignment;
  widget()->update();
}

void Label::setBackStyle(int style) {
  backStyle_ = style;
  widget()->update();
}

void Label::setBorderStyle(int style) {
  borderStyle_ = style;
  widget()->update();
}

int Label::CaptionWidth() const {
  const QFontMetricsF metrics(widget()->font());
  // Whole pixels, and the border's two when there is one.
  const int border = borderStyle_ != 0 ? 2 : 0;
  const double text = metrics.size(Qt::TextShowMnemonic, caption_).width();
  // For example, a caption that measures 40.3 pixels in a bordered label gives ceil 41 plus 2,
  // which is 43 pixels before the conversion to twips.
  return ToTwips(static_cast<int>(std::ceil(text)) + border);
}

} // namespace tk
