/*
 * Drives an X display by running one xdotool process per action, with DISPLAY pointed at this
 * desktop's server. Window lookup searches for a process's visible window ids, then refreshes each
 * through two more xdotool runs for its geometry and title. Clicks and drags turn twips into
 * pixels from the window's top-left corner and record when and where the button last went down, so
 * a click that follows soon at nearly the same point first waits out the double-click time.
 * Keyboard calls either focus the window synchronously first or type wherever the focus already
 * is.
 */
#include "tests/e2e/desktop.h"

#include "tests/e2e/x_display.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QThread>

namespace e2e {

namespace {

// Each xdotool run gets at most 10 s; one that takes longer counts as failed.
constexpr int ToolTimeoutMs = 10000;
// Beyond the desktop's double-click time (400 ms) and distance (5 pixels).
constexpr qint64 DoubleClickMs = 500;
constexpr int DoubleClickDistance = 10;
// Passed as xdotool's --delay between keystrokes; kept as a string because it goes straight into
// the argument list.
const QString KeyDelayMs = QStringLiteral("20");

} // namespace

// A copy of the runner's environment with DISPLAY replaced, so the tool talks to this desktop's
// server rather than the runner's own.
std::optional<QString> Desktop::Xdotool(const QStringList &arguments) const {
  QProcess tool;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("DISPLAY"), display_);
  tool.setProcessEnvironment(environment);
  tool.setStandardErrorFile(QProcess::nullDevice());
  tool.start(QStringLiteral("xdotool"), arguments);
  // A timeout, a crash and a nonzero exit all give nullopt, so a caller cannot tell them apart.
  if (!tool.waitForFinished(ToolTimeoutMs) || tool.exitStatus() != QProcess::NormalExit ||
      tool.exitCode() != 0) {
    // The kill and the second wait end a tool still running after the timeout before the QProcess
    // goes out of scope.
    tool.kill();
    tool.waitForFinished();
    return std::nullopt;
  }
  // Raw standard output as UTF-8; each caller splits it into lines itself.
  return QString::fromUtf8(tool.readAllStandardOutput());
}

// search prints one decimal window id per line; a window that closes between the search and its
// Refresh is dropped.
std::vector<Window> Desktop::VisibleWindowsOf(qint64 pid) const {
  std::vector<Window> windows;
  const std::optional<QString> found =
      Xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--pid"),
               QString::number(pid)});
  if (!found) {
    return windows; // xdotool fails when nothing matches
  }
  for (const QString &line : found->split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
    Window candidate;
    candidate.id = line.trimmed().toULong();
    if (std::optional<Window> window = Refresh(candidate)) {
      windows.push_back(*window);
    }
  }
  return windows;
}

// Two separate xdotool runs; if either fails, the window is taken to be gone.
std::optional<Window> Desktop::Refresh(const Window &window) const {
  const QString id = QString::number(window.id);
  const std::optional<QString> shell =
      Xdotool({QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), id});
  const std::optional<QString> name = Xdotool({QStringLiteral("getwindowname"), id});
  if (!shell || !name) {
    return std::nullopt;
  }
  int x = 0, y = 0, width = 0, height = 0;
  // The --shell output is KEY=value lines; keys other than these four are ignored, and a missing
  // one leaves its value at 0.
  for (const QString &line : shell->split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
    const QString key = line.section(QLatin1Char('='), 0, 0);
    const int value = line.section(QLatin1Char('='), 1).toInt();
    if (key == QLatin1String("X")) {
      x = value;
    } else if (key == QLatin1String("Y")) {
      y = value;
    } else if (key == QLatin1String("WIDTH")) {
      width = value;
    } else if (key == QLatin1String("HEIGHT")) {
      height = value;
    }
  }
  // The id is kept from the input; the title is trimmed of the newline xdotool ends it with.
  return Window{window.id, name->trimmed(), QRect(x, y, width, height)};
}

void Desktop::ClickAtTwips(const Window &window, int x, int y) const {
  // Integer division truncates: (6000, 1190) twips become (500, 99) pixels from the corner.
  const QPoint at = window.geometry.topLeft() + QPoint(x / TwipsPerPixel, y / TwipsPerPixel);
  // A press close to the last one within the double-click time would be a double-click, even in
  // another window: the next message's button often lies where the last one was.
  if (lastClick_.isValid() && (at - lastClickAt_).manhattanLength() <= DoubleClickDistance) {
    // If the last press was 150 ms ago within 10 pixels, this sleeps 350 ms.
    const qint64 left = DoubleClickMs - lastClick_.elapsed();
    if (left > 0) {
      QThread::msleep(static_cast<unsigned long>(left));
    }
  }
  // The server takes the move before the press. No waiting for the move: a pointer already
  // there would never report one.
  Xdotool({QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y()),
           QStringLiteral("click"), QStringLiteral("1")});
  lastClick_.start();
  lastClickAt_ = at;
}

// Builds a single xdotool chain: move, press, four moves 50 ms apart, a 100 ms pause, then the
// release.
void Desktop::DragAtTwips(const Window &window, int x, int y, QPoint by) const {
  const QPoint from = window.geometry.topLeft() + QPoint(x / TwipsPerPixel, y / TwipsPerPixel);
  const QPoint to = from + by;
  // Several steps, each one a motion the program sees while the button is held.
  QStringList arguments{QStringLiteral("mousemove"), QString::number(from.x()),
                        QString::number(from.y()), QStringLiteral("mousedown"),
                        QStringLiteral("1")};
  constexpr int Steps = 4;
  for (int i = 1; i <= Steps; ++i) {
    // Multiplying before dividing makes the last step land exactly on by: for (40, -20) the steps
    // are (10, -5), (20, -10), (30, -15), (40, -20).
    const QPoint at = from + by * i / Steps;
    arguments << QStringLiteral("sleep") << QStringLiteral("0.05") << QStringLiteral("mousemove")
              << QString::number(at.x()) << QString::number(at.y());
  }
  arguments << QStringLiteral("sleep") << QStringLiteral("0.1") << QStringLiteral("mouseup")
            << QStringLiteral("1");
  Xdotool(arguments);
  // The release point counts as the last click, so a click there right after waits out the
  // double-click time.
  lastClick_.start();
  lastClickAt_ = to;
}

void Desktop::ClickControl(const Window &window, int left, int top, int width, int height) const {
  // Halves are truncated: the OK button (4920, 8160, size 168) gives (5004, 8244) twips, which is
  // (417, 687) pixels.
  ClickAtTwips(window, left + width / 2, top + height / 2);
}

void Desktop::Drag(QPoint from, QPoint to, int holdMs) const {
  // Seconds for xdotool's sleep: 250 ms becomes "0.25".
  const QString hold = QString::number(holdMs / 1000.0);
  Xdotool({QStringLiteral("mousemove"), QString::number(from.x()), QString::number(from.y()),
           QStringLiteral("mousedown"), QStringLiteral("1"), QStringLiteral("mousemove"),
           QString::number(to.x()), QString::number(to.y()), QStringLiteral("sleep"), hold,
           QStringLiteral("mouseup"), QStringLiteral("1")});
  // A press at once after the release would pair with it as a double-click.
  lastClick_.start();
  lastClickAt_ = to;
}

// Touches no click state, since no button goes down.
void Desktop::MovePointer(QPoint to) const {
  Xdotool({QStringLiteral("mousemove"), QString::number(to.x()), QString::number(to.y())});
}

void Desktop::Focus(const Window &window) const {
  // --sync waits until the window has the focus, so the keys that follow reach it.
  Xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), QString::number(window.id)});
}

void Desktop::Type(const Window &window, const QString &text) const {
  Focus(window);
  // "--" ends xdotool's options, so text that starts with '-' is typed instead of being read as an
  // option.
  Xdotool(
      {QStringLiteral("type"), QStringLiteral("--delay"), KeyDelayMs, QStringLiteral("--"), text});
}

void Desktop::Key(const Window &window, const QString &keys) const {
  Focus(window);
  Xdotool(
      {QStringLiteral("key"), QStringLiteral("--delay"), KeyDelayMs, QStringLiteral("--"), keys});
}

void Desktop::TypeWhereFocused(const QString &text) const {
  Xdotool(
      {QStringLiteral("type"), QStringLiteral("--delay"), KeyDelayMs, QStringLiteral("--"), text});
}

void Desktop::KeyWhereFocused(const QString &keys) const {
  Xdotool(
      {QStringLiteral("key"), QStringLiteral("--delay"), KeyDelayMs, QStringLiteral("--"), keys});
}

bool Desktop::RequestClose(const Window &window) const {
  // Returns the result of the request on this desktop's display for the window's id.
  return e2e::RequestClose(display_, window.id);
}

} // namespace e2e
