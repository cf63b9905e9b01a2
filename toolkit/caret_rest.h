#pragma once
// A blinking caret wakes the program twice a second for as long as a box holds the keyboard, and
// the bar's command box holds it all day. As the desktops do, the caret stops blinking (and stays
// shown) once the user has not typed or clicked for a while, and blinks again at the next key,
// click or change of focus.

#include <QObject>
#include <QTimer>

#include <chrono>

namespace tk {

// While it lives, the application's caret rests after `after` without input.
class CaretRest : public QObject {
public:
  explicit CaretRest(std::chrono::milliseconds after);
  ~CaretRest() override; // the caret blinks again
  CaretRest(const CaretRest &) = delete;
  CaretRest &operator=(const CaretRest &) = delete;

protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  void Rest();
  void Wake();

  QTimer idle_;
  int desktopFlashTime_ = 0; // the desktop's own flash time while the caret rests, else 0
};

} // namespace tk
