#pragma once
// A picture the program sets on a control. Pictures are shared, never copied or changed, and are
// compared by identity: two pictures are equal only when they are the same bank picture.
//
// A picture may be made with its drawing instead of its pixels: it knows its size at once and is
// drawn the first time its pixels are needed, once. A drawing that fails leaves it undrawn (its
// image is null until a later read draws it whole) and is told to the program once.

#include <QImage>
#include <QSize>

#include <functional>
#include <memory>

namespace tk {

class Picture {
public:
  using Drawing = std::function<QImage()>;

  Picture() = default;
  explicit Picture(QImage image);
  Picture(QSize size, Drawing draw);

  bool isNull() const { return !state_; }
  const QImage &image() const;
  int width() const { return state_ ? state_->size.width() : 0; }
  int height() const { return state_ ? state_->size.height() : 0; }

  friend bool operator==(const Picture &a, const Picture &b) { return a.state_ == b.state_; }

  // What the program does when pictures could not be drawn: run once for the pictures whose
  // drawing first failed during a paint, after that paint, from the event loop (a report may show
  // a modal window, which no paint may do). Each picture is told of once however often it fails.
  // An empty function tells nobody.
  static void SetDrawingFailureReport(std::function<void()> report);

private:
  struct State {
    QSize size;
    Drawing draw; // empty once drawn
    bool failureTold = false;
    QImage image;
  };
  std::shared_ptr<State> state_;
};

} // namespace tk
