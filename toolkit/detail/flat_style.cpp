#include "toolkit/detail/flat_style.h"

#include <QApplication>
#include <QPainter>
#include <QPainterPath>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>

namespace tk {

namespace {

class Flat : public QProxyStyle {
public:
  explicit Flat(QStyle *desktop) : QProxyStyle(desktop) {}

  void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget) const override {
    if (element == PE_IndicatorCheckBox) {
      CheckMark(*option, *painter);
    } else if (element == PE_IndicatorRadioButton) {
      OptionMark(*option, *painter);
    } else {
      QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
  }

  void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
                          QPainter *painter, const QWidget *widget) const override {
    const auto *box = qstyleoption_cast<const QStyleOptionComboBox *>(option);
    if (control == CC_ComboBox && box != nullptr && !box->editable) {
      DropDown(*box, *painter, widget);
    } else {
      QProxyStyle::drawComplexControl(control, option, painter, widget);
    }
  }

  // A drop-down's arrow takes a narrow strip at the right, the field all the rest inside the edge:
  // the desktop's wide arrow button would cut the entries the layout was made for.
  QRect subControlRect(ComplexControl control, const QStyleOptionComplex *option, SubControl part,
                       const QWidget *widget) const override {
    const auto *box = qstyleoption_cast<const QStyleOptionComboBox *>(option);
    if (control != CC_ComboBox || box == nullptr || box->editable ||
        (part != SC_ComboBoxArrow && part != SC_ComboBoxEditField))
      return QProxyStyle::subControlRect(control, option, part, widget);
    const QRect inside = option->rect.adjusted(Edge, Edge, -Edge, -Edge);
    if (part == SC_ComboBoxArrow)
      return {inside.right() - ArrowWidth + 1, inside.top(), ArrowWidth, inside.height()};
    return inside.adjusted(0, 0, -ArrowWidth, 0);
  }

private:
  static constexpr int Edge = 2;
  static constexpr int ArrowWidth = 15;

  static QColor Ink(const QStyleOption &option) {
    return option.palette.color(QPalette::WindowText);
  }

  // A square outlined in the text colour; a tick when checked, a filled square when greyed.
  static void CheckMark(const QStyleOption &option, QPainter &painter) {
    const QRect box = option.rect.adjusted(0, 0, -1, -1);
    painter.save();
    painter.fillRect(box, option.palette.color(QPalette::Base));
    painter.setPen(Ink(option));
    painter.drawRect(box);
    if ((option.state & State_On) != 0) {
      painter.setRenderHint(QPainter::Antialiasing);
      painter.setPen(QPen(Ink(option), 2.0));
      const QRectF r = QRectF(box).adjusted(3, 3, -3, -3);
      const QPointF tick[] = {{r.left(), r.center().y()},
                              {r.left() + r.width() * 0.4, r.bottom()},
                              {r.right(), r.top()}};
      painter.drawPolyline(tick, 3);
    } else if ((option.state & State_NoChange) != 0) {
      painter.fillRect(box.adjusted(3, 3, -2, -2), Ink(option));
    }
    painter.restore();
  }

  // A ring in the text colour, two pixels wide so that it shows whole; a dot when chosen.
  static void OptionMark(const QStyleOption &option, QPainter &painter) {
    const QRectF ring = QRectF(option.rect).adjusted(1, 1, -1, -1);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Ink(option), 2.0));
    painter.setBrush(option.palette.color(QPalette::Base));
    painter.drawEllipse(ring);
    if ((option.state & State_On) != 0) {
      painter.setPen(Qt::NoPen);
      painter.setBrush(Ink(option));
      const qreal dot = ring.width() / 4;
      painter.drawEllipse(ring.center(), dot, dot);
    }
    painter.restore();
  }

  // The field in the ground colour inside a box's edge, the arrow in the text colour; the
  // control draws its text on it.
  void DropDown(const QStyleOptionComboBox &box, QPainter &painter, const QWidget *widget) const {
    painter.save();
    painter.fillRect(box.rect, box.palette.color(QPalette::Button));
    QStyleOptionFrame edge;
    edge.QStyleOption::operator=(box);
    edge.lineWidth = 1;
    edge.state |= State_Sunken;
    QProxyStyle::drawPrimitive(PE_FrameLineEdit, &edge, &painter, widget);
    const QRectF arrow = subControlRect(CC_ComboBox, &box, SC_ComboBoxArrow, widget);
    const qreal half = std::min(arrow.width(), arrow.height()) / 5;
    const QPointF c = arrow.center();
    QPainterPath triangle;
    triangle.moveTo(c.x() - half, c.y() - half / 2);
    triangle.lineTo(c.x() + half, c.y() - half / 2);
    triangle.lineTo(c.x(), c.y() + half / 2);
    triangle.closeSubpath();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(triangle, box.palette.color(QPalette::ButtonText));
    if ((box.state & State_HasFocus) != 0) {
      // A drop-down with the focus shows it, as a list does: a dotted frame inside its field.
      painter.setRenderHint(QPainter::Antialiasing, false);
      painter.setPen(QPen(box.palette.color(QPalette::ButtonText), 1, Qt::DotLine));
      const QRect field = subControlRect(CC_ComboBox, &box, SC_ComboBoxEditField, widget);
      painter.drawRect(field.adjusted(1, 1, -2, -2));
    }
    painter.restore();
  }
};

} // namespace

QStyle *FlatStyle() {
  static QStyle *const style = [] {
    auto *flat = new Flat(QStyleFactory::create(QApplication::style()->name()));
    flat->setParent(qApp);
    return flat;
  }();
  return style;
}

} // namespace tk
