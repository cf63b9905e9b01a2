/*
 * Draws itself by filling the back colour, outlining it in black and centring the caption, though
 * it starts hidden; setValue(true) runs Click inside the caller with pressing_ set, so Value reads
 * true only during the handler and a setValue(true) from inside Click is ignored.
 */
#include "toolkit/command_button.h"

#include "toolkit/detail/painted_widget.h"

#include <QPainter>

namespace tk {

CommandButton::CommandButton()
    : Control(new PaintedWidget([this](QPainter &painter, const QWidget &widget) {
        painter.fillRect(widget.rect(), ToQColor(BackColor()));
        painter.setPen(QColor(0, 0, 0));
        painter.drawRect(widget.rect().adjusted(0, 0, -1, -1));
        painter.drawText(widget.rect(), Qt::AlignCenter, caption_);
      })) {
  // The program uses command buttons only as hidden dispatch points.
  setVisible(false);
}

CommandButton::CommandButton(Container &parent, int left, int top, int width, int height)
    : CommandButton() {
  Create(parent, left, top, width, height);
}

void CommandButton::setCaption(const QString &caption) {
  caption_ = caption;
  widget()->update();
}

void CommandButton::setValue(bool value) {
  if (!value || pressing_) {
    return;
  }
  pressing_ = true;
  try {
    if (Click) {
      Click();
    }
  } catch (...) {
    pressing_ = false;
    throw;
  }
  pressing_ = false;
}

} // namespace tk
