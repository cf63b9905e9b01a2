#pragma once
// Times programs on an X display from their exec to their first window mapped, and reads their
// peak memory once that window shows.

#include <QString>
#include <QStringList>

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

private:
  bool IsWindowOf(unsigned long window, long pid, const QString &title) const;

  _XDisplay *x_ = nullptr;
};

} // namespace bench
