#include "platform/host/window_under_cursor.h"

#include "platform/host/x11_connection.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

#include <cstdint>
#include <cstdlib>
#include <limits>
#include <unistd.h>

namespace platform::host {

namespace {

// One of the program's own windows that has a native window; asking for the handle of one that
// has none would make it.
bool IsOwnWindow(System::WindowHandle window) {
  if (window == 0 || !qGuiApp) {
    return false;
  }
  for (const QWindow *own : QGuiApplication::topLevelWindows()) {
    if (own->handle() && own->winId() == window) {
      return true;
    }
  }
  return false;
}

xcb_atom_t PidAtom(xcb_connection_t *connection) {
  static const char name[] = "_NET_WM_PID";
  // Only an existing atom: no client tells its process when none ever named it.
  const auto reply = Owned(xcb_intern_atom_reply(
      connection, xcb_intern_atom(connection, 1, sizeof name - 1, name), nullptr));
  return reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

// The process the window tells; 0 when it tells none or is gone (the error comes back as a
// reply, so a window that closed in the meantime is no fault).
int PidOf(xcb_connection_t *connection, xcb_window_t window, xcb_atom_t pidAtom) {
  xcb_generic_error_t *error = nullptr;
  const auto reply = Owned(xcb_get_property_reply(
      connection, xcb_get_property(connection, 0, window, pidAtom, XCB_ATOM_CARDINAL, 0, 1),
      &error));
  std::free(error);
  if (!reply || reply->type != XCB_ATOM_CARDINAL || reply->format != 32 ||
      xcb_get_property_value_length(reply.get()) != 4) {
    return 0;
  }
  return static_cast<int>(*static_cast<const std::uint32_t *>(xcb_get_property_value(reply.get())));
}

// From the root down through the windows that hold the point, topmost first at every level,
// until one is the program's own or tells its process (window managers put frames between the
// root and the client windows).
System::WindowHandle X11WindowAtPoint(xcb_connection_t *connection, int x, int y) {
  const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
  if (!screen) {
    return 0;
  }
  const xcb_atom_t pidAtom = PidAtom(connection);
  xcb_window_t current = screen->root;
  constexpr int deepest = 64;
  for (int depth = 0; depth < deepest; ++depth) {
    const auto reply = Owned(xcb_translate_coordinates_reply(
        connection,
        xcb_translate_coordinates(connection, screen->root, current, static_cast<std::int16_t>(x),
                                  static_cast<std::int16_t>(y)),
        nullptr));
    if (!reply || reply->child == XCB_WINDOW_NONE) {
      return 0;
    }
    current = reply->child;
    if (IsOwnWindow(current) ||
        (pidAtom != XCB_ATOM_NONE && PidOf(connection, current, pidAtom) != 0)) {
      return current;
    }
  }
  return 0;
}

// The point in the desktop's own pixels. The program counts logical pixels; on a scaled display
// (QT_SCALE_FACTOR, a high-density screen) each holds several of the X server's, counted from the
// screen's corner, which both place alike.
QPoint DesktopPixels(QPoint logical) {
  const QScreen *screen = qGuiApp ? QGuiApplication::screenAt(logical) : nullptr;
  if (!screen) {
    return logical;
  }
  const QPoint corner = screen->geometry().topLeft();
  return corner + (QPointF(logical - corner) * screen->devicePixelRatio()).toPoint();
}

} // namespace

System::WindowHandle WindowAtPoint(int x, int y) {
  if (xcb_connection_t *connection = X11Connection()) {
    const QPoint desktop = DesktopPixels(QPoint(x, y));
    return X11WindowAtPoint(connection, desktop.x(), desktop.y());
  }
  // Without X11 only the program's own windows can be found.
  const QWindow *own = qGuiApp ? QGuiApplication::topLevelAt(QPoint(x, y)) : nullptr;
  return own && own->handle() ? own->winId() : 0;
}

int ProcessOfWindow(System::WindowHandle window) {
  if (IsOwnWindow(window)) {
    return static_cast<int>(::getpid());
  }
  xcb_connection_t *connection = X11Connection();
  if (window == 0 || !connection || window > std::numeric_limits<xcb_window_t>::max()) {
    return 0;
  }
  const xcb_atom_t pidAtom = PidAtom(connection);
  return pidAtom == XCB_ATOM_NONE ? 0
                                  : PidOf(connection, static_cast<xcb_window_t>(window), pidAtom);
}

} // namespace platform::host
