/*
 * Starts trayer on a given display and, through a short-lived connection of its own, waits until
 * trayer owns the notification area of the first screen. Ready() is true only when that happened
 * within 10 s and trayer was still running. The destructor stops trayer.
 */
#include "tests/bench/start/tray_host.h"

#include "tests/e2e/polling.h"

#include <QProcessEnvironment>

#include <X11/Xlib.h>

namespace bench {

namespace {

constexpr int StartTimeoutMs = 10000;

// Whether a client owns the notification area of the display's first screen.
bool TrayOwned(Display *x) {
  return XGetSelectionOwner(x, XInternAtom(x, "_NET_SYSTEM_TRAY_S0", False)) != None;
}

} // namespace

TrayHost::TrayHost(const QString &display) {
  // This connection serves only the ownership check and is closed before the constructor returns.
  Display *x = XOpenDisplay(display.toLocal8Bit().constData());
  if (x == nullptr) {
    return;
  }
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("DISPLAY"), display);
  tray_.setProcessEnvironment(environment);
  tray_.setStandardOutputFile(QProcess::nullDevice());
  tray_.setStandardErrorFile(QProcess::nullDevice());
  tray_.start(QStringLiteral("trayer"),
              {QStringLiteral("--edge"), QStringLiteral("top"), QStringLiteral("--align"),
               QStringLiteral("right"), QStringLiteral("--widthtype"), QStringLiteral("request")});
  // The wait ends early if trayer quits. The last check rejects a trayer that exited instead of
  // taking the area.
  ready_ = tray_.waitForStarted() &&
           e2e::WaitUntil([&] { return e2e::Exited(tray_) || TrayOwned(x); }, StartTimeoutMs) &&
           !e2e::Exited(tray_);
  XCloseDisplay(x);
}

TrayHost::~TrayHost() { e2e::Stop(tray_); }

} // namespace bench
