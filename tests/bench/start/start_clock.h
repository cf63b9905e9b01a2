#pragma once
// Times programs on an X display from their exec to their first window mapped, and reads their
// peak memory once that window shows; or, once it shows, from a click on it to the map of the
// window the click opens.

#include "tests/e2e/x_display.h"

#include <QPoint>
#include <QString>
#include <QStringList>

#include <chrono>
#include <functional>
#include <optional>

struct _XDisplay;

namespace bench {

struct StartFigures {
  double mappedMs = 0; // from the exec to the window mapped
  double cpuMs = 0;    // the processor time its threads took until then
  double peakMiB = 0;  // the process's peak resident memory while its window shows
};

class StartClock {
public:
  // Watches the display's top-level windows; Ready() is false when it cannot.
  explicit StartClock(const QString &display);
  ~StartClock();
  StartClock(const StartClock &) = delete;
  StartClock &operator=(const StartClock &) = delete;

  bool Ready() const { return x_ != nullptr; }

  // Starts exe in its folder with the environment (NAME=value), waits for a top-level window of
  // it titled `title`, lets it settle, then kills it. nullopt when no such window mapped in time
  // or the program ended first.
  std::optional<StartFigures> Measure(const QString &exe, const QStringList &environment,
                                      const QString &title);

  // Starts exe as Measure does and, once its window titled `title` has settled, clicks the left
  // button at `at` (pixels from that window's top-left corner): the milliseconds from the click
  // to the map of a window of the program titled `opens`. Kills the program then; nullopt when a
  // window did not map in time or the program ended first.
  std::optional<double> MeasureClick(const QString &exe, const QStringList &environment,
                                     const QString &title, QPoint at, const QString &opens);

  // Starts exe as Measure does with the pointer away from its window, lets that window, titled
  // `title`, settle and, when `hideAt` is given, clicks the left button there (pixels from the
  // window's top-left corner), moves the pointer away again and waits for the window to go. Then
  // counts the context switches of all the process's threads for `seconds`: its wake-ups per
  // second, idle. Kills the program then; nullopt when the window did not map, or did not go, in
  // time or the program ended first.
  std::optional<double> MeasureIdle(const QString &exe, const QStringList &environment,
                                    const QString &title, std::optional<QPoint> hideAt,
                                    int seconds);

private:
  using Clock = std::chrono::steady_clock;
  // What is measured of a program while its window shows: its process, the window and when it
  // was started.
  using WhileShown = std::function<void(long pid, unsigned long window, Clock::time_point start)>;

  // Starts exe in its folder with only the environment given and, once its window titled `title`
  // maps, runs whileShown; kills the program then. Nothing runs when no such window mapped in time
  // or the program ended first.
  void RunShown(const QString &exe, const QStringList &environment, const QString &title,
                const WhileShown &whileShown);

  bool IsWindowOf(unsigned long window, long pid, const QString &title) const;
  // The window of the process titled `title` mapping, waited for from `since` on.
  std::optional<unsigned long> WaitForMap(long pid, const QString &title, Clock::time_point since);
  // True once the window is no longer mapped, waited for from now on.
  bool WaitForUnmap(unsigned long window);
  // Moves the pointer to a point in pixels from the window's top-left corner, or without a
  // window to the screen's bottom-right corner, where no measured window stands.
  void MovePointer(std::optional<unsigned long> window, QPoint at = {});
  // Presses and releases the left button where the pointer is.
  void ClickLeft();

  _XDisplay *x_ = nullptr;
};

// A private Xvfb display with the clock on it, as each benchmark measures.
class ClockedScreen {
public:
  ClockedScreen() : clock_(screen_.Display()) {}

  // False, after saying why, when the display or the clock could not be made.
  bool Ready() const;
  QString Display() const { return screen_.Display(); }
  StartClock &Clock() { return clock_; }

private:
  e2e::VirtualScreen screen_;
  StartClock clock_;
};

} // namespace bench
