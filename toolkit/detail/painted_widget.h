#pragma once
// A widget drawn by a function of its control: picture boxes, images, labels, frames, lines and
// the forms themselves. Pictures are drawn as they are in every state: never greyed.

#include <QWidget>

#include <functional>

namespace tk {

class PaintedWidget : public QWidget {
public:
  using Painter = std::function<void(QPainter &, const QWidget &)>;
  explicit PaintedWidget(Painter painter, QWidget *parent = nullptr)
      : QWidget(parent), painter_(std::move(painter)) {}

protected:
  void paintEvent(QPaintEvent *event) override;

private:
  Painter painter_;
};

} // namespace tk
