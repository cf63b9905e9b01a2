/*
 * Starts trayer on the given display with its output discarded, and counts it ready once it owns
 * the tray selection and is still running; the destructor stops it.
 */
#include "tests/e2e/tray_host.h"

#include "tests/e2e/polling.h"

#include <QProcessEnvironment>

#include <X11/Xlib.h>

namespace e2e {

namespace {

constexpr int StartTimeoutMs = 10000;

// True when a program holds the system tray of the display's first screen: the selection a tray
// icon looks for before it docks.
bool SystemTrayOwned(const QString &display) {
  Display *connection = XOpenDisplay(display.toLocal8Bit().constData());
  if (!connection) {
    return false;
  }
  const Atom tray = XInternAtom(connection, "_NET_SYSTEM_TRAY_S0", False);
  const bool owned = XGetSelectionOwner(connection, tray) != None;
  XCloseDisplay(connection);
  return owned;
}

} // namespace

TrayHost::TrayHost(const QString &display) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("DISPLAY"), display);
  trayer_.setProcessEnvironment(environment);
  trayer_.setStandardOutputFile(QProcess::nullDevice());
  trayer_.setStandardErrorFile(QProcess::nullDevice());
  trayer_.start(QStringLiteral("trayer"),
                {QStringLiteral("--edge"), QStringLiteral("bottom"), QStringLiteral("--align"),
                 QStringLiteral("right"), QStringLiteral("--widthtype"), QStringLiteral("request"),
                 QStringLiteral("--height"), QStringLiteral("24")});
  // A trayer that cannot start leaves ready_ at its false default.
  if (!trayer_.waitForStarted()) {
    return;
  }
  // Polls until trayer either exits or takes the selection, then also requires it to be running. A
  // trayer that quit early is not ready even though the wait ended, and a timeout leaves ready_
  // false.
  ready_ = WaitUntil([&] { return Exited(trayer_) || SystemTrayOwned(display); }, StartTimeoutMs) &&
           !Exited(trayer_);
}

TrayHost::~TrayHost() { Stop(trayer_); }

} // namespace e2e
