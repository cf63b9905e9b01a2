#include "toolkit/picture.h"

#include "platform/failure_log.h"

#include <QTimer>
#include <QtDebug>

#include <exception>

namespace tk {

namespace {

struct FailureReport {
  std::function<void()> report;
  // A failure waits to be reported. Replacing the report clears it: the new report is not run
  // for failures met under the one it replaced.
  bool due = false;
};

FailureReport &Failures() {
  static FailureReport failures;
  return failures;
}

void TellFailureLater() {
  FailureReport &failures = Failures();
  if (!failures.report || failures.due)
    return;
  failures.due = true;
  QTimer::singleShot(0, [] {
    FailureReport &now = Failures();
    if (!now.due)
      return;
    now.due = false;
    // Run from the event loop: nothing may leave into it.
    try {
      now.report();
    } catch (...) {
      platform::LogTrappedFailure(
          QStringLiteral("Reporting a picture that could not be drawn failed"));
    }
  });
}

} // namespace

void Picture::SetDrawingFailureReport(std::function<void()> report) {
  FailureReport &failures = Failures();
  failures.report = std::move(report);
  failures.due = false;
}

Picture::Picture(QImage image) : state_(std::make_shared<State>()) {
  state_->size = image.size();
  state_->image = std::move(image);
}

Picture::Picture(QSize size, Drawing draw) : state_(std::make_shared<State>()) {
  state_->size = size;
  state_->draw = std::move(draw);
}

const QImage &Picture::image() const {
  static const QImage none;
  if (!state_) {
    return none;
  }
  if (state_->draw) {
    // Pixels are asked for while windows paint: a failure must not leave into the event loop.
    try {
      state_->image = state_->draw();
      state_->draw = nullptr;
    } catch (const std::exception &error) {
      if (!state_->failureTold) {
        state_->failureTold = true;
        qWarning("A picture could not be drawn: %s", error.what());
        TellFailureLater();
      }
      return none;
    }
  }
  return state_->image;
}

} // namespace tk
