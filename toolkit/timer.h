#pragma once
// A timer: while Enabled, not Paused and Interval (milliseconds) is above 0 it runs Tick every
// Interval. Unloading its window stops it. In test mode there are no real ticks: the test calls
// Fire(), which runs Tick exactly when a real tick would.

#include <functional>
#include <memory>

class QTimer;

namespace tk {

class Container;
class Form;

class Timer {
public:
  Timer();
  explicit Timer(Container &parent, int interval = 0, bool enabled = true);
  Timer(const Timer &) = delete;
  Timer &operator=(const Timer &) = delete;
  ~Timer();

  // Attaches a timer made with the default constructor to its window.
  void Create(Container &parent, int interval = 0, bool enabled = true);

  int Interval() const { return interval_; }
  void setInterval(int milliseconds);
  bool Enabled() const { return enabled_; }
  void setEnabled(bool enabled);
  // A paused timer keeps Enabled as it is but runs no Tick until it is resumed.
  bool Paused() const { return paused_; }
  void setPaused(bool paused);

  // The timer's event (the program's TimerName_Timer handler); it runs as background work
  // (toolkit/background_work.h).
  std::function<void()> Tick;

  // Test mode: no real ticks; Fire() stands for one.
  static void SetTestMode(bool on);
  static bool TestMode();
  void Fire();

private:
  friend class Form;
  // Whether a tick comes at every Interval.
  bool Due() const;
  void Restart();
  void Detach() { form_ = nullptr; }

  std::unique_ptr<QTimer> timer_;
  Form *form_ = nullptr;
  int interval_ = 0;
  bool enabled_ = true;
  bool paused_ = false;
};

} // namespace tk
