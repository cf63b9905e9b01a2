/*
 * Stops the caret blinking after a quiet spell: a single-shot timer started at construction runs
 * Rest, which saves the desktop's flash time and sets it to zero; an application-wide filter runs
 * Wake and restarts the timer at each key press, mouse press or focus-in.
 */
#include "toolkit/caret_rest.h"

#include <QEvent>
#include <QGuiApplication>
#include <QStyleHints>

namespace tk {

CaretRest::CaretRest(std::chrono::milliseconds after) {
  idle_.setSingleShot(true);
  idle_.setInterval(after);
  connect(&idle_, &QTimer::timeout, this, [this] { Rest(); });
  QCoreApplication::instance()->installEventFilter(this);
  idle_.start();
}

CaretRest::~CaretRest() {
  QCoreApplication::instance()->removeEventFilter(this);
  Wake();
}

bool CaretRest::eventFilter(QObject *watched, QEvent *event) {
  switch (event->type()) {
  case QEvent::KeyPress:
  case QEvent::MouseButtonPress:
  case QEvent::FocusIn:
    Wake();
    idle_.start();
    break;
  default:
    break;
  }
  return QObject::eventFilter(watched, event);
}

void CaretRest::Rest() {
  desktopFlashTime_ = QGuiApplication::styleHints()->cursorFlashTime();
  QGuiApplication::styleHints()->setCursorFlashTime(0);
}

void CaretRest::Wake() {
  // Wake runs at every such input, so only the first one after a rest restores anything.
  if (desktopFlashTime_ != 0) {
    QGuiApplication::styleHints()->setCursorFlashTime(desktopFlashTime_);
    desktopFlashTime_ = 0;
  }
}

} // namespace tk
