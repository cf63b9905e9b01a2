/*
 * Drives a QTimer from Interval, Enabled and Paused: each setter stores its value and calls
 * Restart, which runs the QTimer only while Due holds and test mode is off. Each timer enters its
 * form's timers_ list in Create and leaves it on destruction. Real ticks and Fire both run Tick
 * inside a BackgroundWork scope.
 */
#include "toolkit/timer.h"

#include "platform/platform.h"

#include "platform/failure_log.h"
#include "toolkit/background_work.h"
#include "toolkit/control.h"
#include "toolkit/form.h"

#include <QTimer>

#include <algorithm>

namespace tk {

namespace {
bool testMode = false;
}

void Timer::SetTestMode(bool on) { testMode = on; }
bool Timer::TestMode() { return testMode; }

Timer::Timer() : timer_(std::make_unique<QTimer>()) {
  QObject::connect(timer_.get(), &QTimer::timeout, [this] {
    if (Tick) {
      // A tick comes from the event loop: nothing may leave the handler into it.
      try {
        const BackgroundWork work;
        Tick();
      } catch (const platform::Ended &) {
        throw; // a test's stand-in for ending the program must reach the test
      } catch (...) {
        platform::LogTrappedFailure(QStringLiteral("A timer handler failed"));
      }
    }
  });
}

Timer::Timer(Container &parent, int interval, bool enabled) : Timer() {
  Create(parent, interval, enabled);
}

Timer::~Timer() {
  if (form_ != nullptr) {
    auto &timers = form_->timers_;
    timers.erase(std::remove(timers.begin(), timers.end(), this), timers.end());
  }
}

void Timer::Create(Container &parent, int interval, bool enabled) {
  form_ = parent.ParentForm();
  if (form_ != nullptr) {
    form_->timers_.push_back(this);
  }
  interval_ = interval;
  enabled_ = enabled;
  Restart();
}

void Timer::setInterval(int milliseconds) {
  // A negative interval becomes 0, which Due treats as not due, so setInterval(-5) stops the
  // timer.
  interval_ = std::max(0, milliseconds);
  Restart();
}

void Timer::setEnabled(bool enabled) {
  enabled_ = enabled;
  Restart();
}

void Timer::setPaused(bool paused) {
  paused_ = paused;
  Restart();
}

bool Timer::Due() const { return enabled_ && !paused_ && interval_ > 0; }

void Timer::Restart() {
  // In test mode the QTimer stays stopped even when due, so only Fire can run Tick.
  if (Due() && !testMode) {
    timer_->start(interval_);
  } else {
    timer_->stop();
  }
}

void Timer::Fire() {
  if (Due() && Tick) {
    const BackgroundWork work;
    Tick();
  }
}

} // namespace tk
