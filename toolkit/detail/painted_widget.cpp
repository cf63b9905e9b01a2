/*
 * Each repaint hands this widget and a painter on it to the stored function.
 */
#include "toolkit/detail/painted_widget.h"

#include <QPainter>

namespace tk {

void PaintedWidget::paintEvent(QPaintEvent *) {
  QPainter painter(this);
  painter_(painter, *this);
}

} // namespace tk
