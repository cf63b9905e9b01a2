#include "toolkit/label.h"

#include "toolkit/detail/alignment.h"
#include "toolkit/detail/painted_widget.h"

#include <QPainter>

namespace tk {

Label::Label()
    : Control(new PaintedWidget([this](QPainter &painter, const QWidget &widget) {
        if (backStyle_ != 0) {
          painter.fillRect(widget.rect(), ToQColor(BackColor()));
        }
        QRect area = widget.rect();
        if (borderStyle_ != 0) {
          painter.setPen(QColor(0, 0, 0));
          painter.drawRect(area.adjusted(0, 0, -1, -1));
          area.adjust(1, 1, -1, -1);
        }
        painter.setFont(widget.font());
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

} // namespace tk
