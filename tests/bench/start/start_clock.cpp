/*
 * Runs a program under watch on an X display. The program is spawned with an exact environment.
 * Its own connection, listening for maps under the root window, finds the program's window by its
 * pid and title. A measurement runs while that window shows, and the program is then killed and
 * reaped. Run times, peak memory and context switches come from the files under /proc. RunShown is
 * the one path each Measure* method takes, and it runs its callback only between the map and the
 * kill.
 */
#include "tests/bench/start/start_clock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>

namespace bench {
namespace {

using Clock = std::chrono::steady_clock;

// Bounds both the wait for a window to map and the wait for it to go.
constexpr int MapTimeoutMs = 15000;
// Long enough for the first paint after the map, the same for every program measured.
constexpr unsigned long SettleMs = 300;
// Long enough for what a start or a hide leaves to do (the last paints, a timer's last tick, the
// caret's blink, which rests ten seconds after the last input).
constexpr unsigned long IdleSettleMs = 12000;

double MillisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// A number field ("Name:  value ...") of a /proc status file; 0 when it cannot be read.
double StatusField(const QString &path, const QByteArray &name) {
  QFile status(path);
  if (!status.open(QIODevice::ReadOnly)) {
    return 0;
  }
  const QByteArray prefix = name + ':';
  // A line such as "VmHWM:   20480 kB" gives 20480: the text after the prefix, trimmed, up to its
  // first space.
  for (const QByteArray &line : status.readAll().split('\n')) {
    if (line.startsWith(prefix)) {
      return line.mid(prefix.size()).trimmed().split(' ').value(0).toDouble();
    }
  }
  return 0;
}

// The peak resident memory (VmHWM), in MiB; 0 when it cannot be read.
double PeakMiB(long pid) {
  // The status file counts in kB, so 20480 becomes 20 MiB.
  return StatusField(QStringLiteral("/proc/%1/status").arg(pid), "VmHWM") / 1024.0;
}

// The sum of a figure over all the process's threads, each read from its /proc/<pid>/task folder.
double OverThreads(long pid, const std::function<double(const QString &task)> &figure) {
  double sum = 0;
  const QString tasks = QStringLiteral("/proc/%1/task").arg(pid);
  // Each entry is one thread, and the figure is read per thread, so threads started or ended
  // meanwhile are simply counted or not.
  for (const QString &task : QDir(tasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
    sum += figure(tasks + QLatin1Char('/') + task);
  }
  return sum;
}

// The processor time of all the process's threads so far, from the scheduler's accounts.
double CpuMs(long pid) {
  return OverThreads(pid,
                     [](const QString &task) {
                       QFile schedstat(task + QStringLiteral("/schedstat"));
                       // The first field of schedstat is time on the processor in nanoseconds, and
                       // the sum is divided by 1e6 for milliseconds: 250000000 ns gives 250 ms.
                       return schedstat.open(QIODevice::ReadOnly)
                                  ? schedstat.readAll().split(' ').value(0).toDouble()
                                  : 0.0;
                     }) /
         1e6;
}

// The context switches of all the process's threads so far: a thread going to sleep or being put
// aside, the trace of each wake-up.
double ContextSwitches(long pid) {
  // Both voluntary and forced switches are added, per thread, then over all threads.
  return OverThreads(pid, [](const QString &task) {
    const QString status = task + QStringLiteral("/status");
    return StatusField(status, "voluntary_ctxt_switches") +
           StatusField(status, "nonvoluntary_ctxt_switches");
  });
}

// Starts exe with only the environment given, its output thrown away; 0 when it cannot.
pid_t Spawn(const QString &exe, const QStringList &environment) {
  const std::string program = exe.toStdString();
  const std::string folder = QFileInfo(exe).path().toStdString();
  std::vector<std::string> strings;
  for (const QString &entry : environment) {
    strings.push_back(entry.toStdString());
  }
  // envp points into `strings`, which is filled beforehand and not touched again. The pointers
  // therefore stay valid through posix_spawn.
  std::vector<char *> envp;
  for (std::string &entry : strings) {
    envp.push_back(entry.data());
  }
  envp.push_back(nullptr);
  std::string name = program;
  char *argv[] = {name.data(), nullptr};

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The child starts in the exe's own folder.
  posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
  // Descriptors 1 and 2 are reopened on /dev/null, so stdout and stderr are discarded.
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  const int failed = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, envp.data());
  posix_spawn_file_actions_destroy(&actions);
  return failed != 0 ? 0 : pid;
}

// Waiting for the child after SIGKILL reaps it, so no zombie is left and the next program measured
// starts after this one is gone.
void KillAndReap(pid_t pid) {
  ::kill(pid, SIGKILL);
  int status = 0;
  ::waitpid(pid, &status, 0);
}

} // namespace

StartClock::StartClock(const QString &display) {
  x_ = XOpenDisplay(display.toLocal8Bit().constData());
  if (x_ != nullptr) {
    // Map events of the root's direct children, the top-level windows, arrive on this connection.
    XSelectInput(x_, DefaultRootWindow(x_), SubstructureNotifyMask);
    // The round trip makes the selection take effect before any program is spawned.
    XSync(x_, False);
  }
}

StartClock::~StartClock() {
  if (x_ != nullptr) {
    XCloseDisplay(x_);
  }
}

bool StartClock::IsWindowOf(unsigned long window, long pid, const QString &title) const {
  const auto property = [&](const char *name, Atom type) {
    Atom actualType = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char *data = nullptr;
    QByteArray value;
    if (XGetWindowProperty(x_, window, XInternAtom(x_, name, False), 0, 1024, False, type,
                           &actualType, &format, &count, &after, &data) == Success &&
        data != nullptr) {
      // Items of format 32 come back as longs, and the first one is taken as the number. Other
      // formats are taken as `count` raw bytes. A missing property stays empty, reads as pid 0 and
      // never matches.
      value = format == 32
                  ? QByteArray::number(
                        static_cast<qlonglong>(count > 0 ? *reinterpret_cast<long *>(data) : 0))
                  : QByteArray(reinterpret_cast<const char *>(data), static_cast<qsizetype>(count));
      XFree(data);
    }
    return value;
  };
  return property("_NET_WM_PID", XA_CARDINAL).toLong() == pid &&
         QString::fromUtf8(property("_NET_WM_NAME", XInternAtom(x_, "UTF8_STRING", False))) ==
             title;
}

std::optional<unsigned long> StartClock::WaitForMap(long pid, const QString &title,
                                                    Clock::time_point since) {
  // Each pass drains the queued events, checks whether the child ended, then sleeps on the
  // connection for at most 5 ms.
  while (MillisecondsSince(since) < MapTimeoutMs) {
    while (XPending(x_) > 0) {
      XEvent event;
      XNextEvent(x_, &event);
      if (event.type == MapNotify && IsWindowOf(event.xmap.window, pid, title)) {
        return event.xmap.window;
      }
    }
    int status = 0;
    // The child has ended. Reaping it here lets the wait stop at once instead of running out the
    // timeout.
    if (::waitpid(static_cast<pid_t>(pid), &status, WNOHANG) == pid) {
      return std::nullopt; // it ended without showing the window
    }
    pollfd connection{ConnectionNumber(x_), POLLIN, 0};
    ::poll(&connection, 1, 5);
  }
  return std::nullopt;
}

void StartClock::RunShown(const QString &exe, const QStringList &environment, const QString &title,
                          const WhileShown &whileShown) {
  // Maps of earlier programs must not count for this one.
  XSync(x_, True);
  // The clock starts before the spawn, so mappedMs includes the spawn itself.
  const Clock::time_point start = Clock::now();
  const pid_t pid = Spawn(exe, environment);
  if (pid == 0) {
    return;
  }
  if (const std::optional<unsigned long> window = WaitForMap(pid, title, start)) {
    whileShown(pid, *window, start);
  }
  // Reached whether or not a window mapped, so no program outlives its run.
  KillAndReap(pid);
}

std::optional<StartFigures> StartClock::Measure(const QString &exe, const QStringList &environment,
                                                const QString &title) {
  std::optional<StartFigures> figures;
  RunShown(exe, environment, title, [&](long pid, unsigned long, Clock::time_point start) {
    // The time and processor figures are taken the moment the map is seen. Peak memory is read
    // only after the first paint has had SettleMs.
    figures = StartFigures{MillisecondsSince(start), CpuMs(pid), 0};
    QThread::msleep(SettleMs);
    figures->peakMiB = PeakMiB(pid);
  });
  return figures;
}

std::optional<double> StartClock::MeasureClick(const QString &exe, const QStringList &environment,
                                               const QString &title, QPoint at,
                                               const QString &opens) {
  std::optional<double> ms;
  RunShown(exe, environment, title, [&](long pid, unsigned long window, Clock::time_point) {
    QThread::msleep(SettleMs);
    MovePointer(window, at);
    const Clock::time_point click = Clock::now();
    ClickLeft();
    // The opened window must map within the timeout counted from the click.
    if (WaitForMap(pid, opens, click)) {
      ms = MillisecondsSince(click);
    }
  });
  return ms;
}

std::optional<double> StartClock::MeasureIdle(const QString &exe, const QStringList &environment,
                                              const QString &title, std::optional<QPoint> hideAt,
                                              int seconds) {
  // The pointer goes to the corner before the spawn, so the window never maps under it.
  MovePointer(std::nullopt);
  std::optional<double> perSecond;
  RunShown(exe, environment, title, [&](long pid, unsigned long window, Clock::time_point) {
    QThread::msleep(IdleSettleMs);
    if (hideAt) {
      MovePointer(window, *hideAt);
      ClickLeft();
      MovePointer(std::nullopt);
      // A window that did not go leaves perSecond empty.
      if (!WaitForUnmap(window)) {
        return;
      }
      QThread::msleep(IdleSettleMs);
    }
    const double before = ContextSwitches(pid);
    QThread::sleep(static_cast<unsigned long>(seconds));
    // Only a process still running gives a figure. For example, 1000 switches before and 1150
    // after over 10 s give 15 per second.
    if (::waitpid(static_cast<pid_t>(pid), nullptr, WNOHANG) == 0) {
      perSecond = (ContextSwitches(pid) - before) / seconds;
    }
  });
  return perSecond;
}

bool StartClock::WaitForUnmap(unsigned long window) {
  const Clock::time_point since = Clock::now();
  while (MillisecondsSince(since) < MapTimeoutMs) {
    XWindowAttributes attributes;
    // A failed query or any state other than viewable counts as gone.
    if (XGetWindowAttributes(x_, window, &attributes) == 0 || attributes.map_state != IsViewable) {
      return true;
    }
    QThread::msleep(5);
  }
  return false;
}

void StartClock::MovePointer(std::optional<unsigned long> window, QPoint at) {
  const Window root = DefaultRootWindow(x_);
  // Without a window the pointer goes to the bottom-right pixel, for example 1023, 767 on a 1024
  // by 768 screen.
  int x = DisplayWidth(x_, DefaultScreen(x_)) - 1;
  int y = DisplayHeight(x_, DefaultScreen(x_)) - 1;
  if (window) {
    Window child = 0;
    // Window coordinates become root coordinates for the faked motion.
    XTranslateCoordinates(x_, *window, root, at.x(), at.y(), &x, &y, &child);
  }
  XTestFakeMotionEvent(x_, DefaultScreen(x_), x, y, CurrentTime);
  // The round trip makes the motion land before any click that follows.
  XSync(x_, False);
}

void StartClock::ClickLeft() {
  XTestFakeButtonEvent(x_, Button1, True, CurrentTime);
  XTestFakeButtonEvent(x_, Button1, False, CurrentTime);
  // Flushing sends the press and release without waiting for the server.
  XFlush(x_);
}

bool ClockedScreen::Ready() const {
  // Both the display and the clock's connection to it are needed.
  if (!screen_.Ready() || !clock_.Ready()) {
    std::fprintf(stderr, "no Xvfb display could be started and watched\n");
    return false;
  }
  return true;
}

} // namespace bench
