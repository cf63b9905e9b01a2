#include "tests/e2e/x_display.h"

#include "tests/e2e/polling.h"

#include <QFileInfo>

#include <X11/Xlib.h>

#include <unistd.h>

namespace e2e {

namespace {

constexpr int FirstDisplay = 100;
constexpr int DisplayRange = 400;
constexpr int Attempts = 20;
constexpr int StartTimeoutMs = 10000;

bool DisplayTaken(int number) {
  return QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(number)) ||
         QFileInfo::exists(QStringLiteral("/tmp/.X%1-lock").arg(number));
}

} // namespace

VirtualScreen::VirtualScreen(QSize pixels) : pixels_(pixels) {
  // Spread over the range by process, so test programs running side by side rarely meet.
  const int offset = static_cast<int>(::getpid() % DisplayRange);
  for (int i = 0, tried = 0; i < DisplayRange && tried < Attempts; ++i) {
    const int number = FirstDisplay + (offset + i) % DisplayRange;
    if (DisplayTaken(number)) {
      continue;
    }
    ++tried;
    if (TryStart(number)) {
      return;
    }
  }
}

bool VirtualScreen::TryStart(int number) {
  const QString display = QStringLiteral(":%1").arg(number);
  const QString screen = QStringLiteral("%1x%2x24").arg(pixels_.width()).arg(pixels_.height());
  xvfb_.setProgram(QStringLiteral("Xvfb"));
  // -noreset: by default the server starts over whenever its last client leaves, and a program
  // started in that moment cannot connect; the tests start and end programs one after another.
  xvfb_.setArguments({display, QStringLiteral("-screen"), QStringLiteral("0"), screen,
                      QStringLiteral("-nolisten"), QStringLiteral("tcp"),
                      QStringLiteral("-noreset")});
  xvfb_.setStandardOutputFile(QProcess::nullDevice());
  xvfb_.setStandardErrorFile(QProcess::nullDevice());
  xvfb_.start();
  if (!xvfb_.waitForStarted()) {
    return false;
  }
  const bool answers =
      WaitUntil([&] { return Exited(xvfb_) || DisplayAnswers(display); }, StartTimeoutMs);
  if (answers && !Exited(xvfb_)) {
    display_ = display;
    return true;
  }
  // Another server took the number meanwhile, or this one never answered.
  xvfb_.kill();
  xvfb_.waitForFinished();
  return false;
}

void VirtualScreen::Kill() {
  xvfb_.kill();
  xvfb_.waitForFinished();
}

VirtualScreen::~VirtualScreen() { Stop(xvfb_); }

bool DisplayAnswers(const QString &display) {
  Display *connection = XOpenDisplay(display.toLocal8Bit().constData());
  if (!connection) {
    return false;
  }
  XCloseDisplay(connection);
  return true;
}

bool RequestClose(const QString &display, unsigned long window) {
  Display *connection = XOpenDisplay(display.toLocal8Bit().constData());
  if (!connection) {
    return false;
  }
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = XInternAtom(connection, "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(connection, "WM_DELETE_WINDOW", False));
  event.xclient.data.l[1] = CurrentTime;
  const Status sent = XSendEvent(connection, window, False, NoEventMask, &event);
  XSync(connection, False);
  XCloseDisplay(connection);
  return sent != 0;
}

} // namespace e2e
