#include "platform/host/host_system.h"

#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>

// X11's macros (None, Bool, Status...) clash with Qt's names, so it comes last.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace platform::host {

namespace {

std::optional<int> PidOf(Display *display, Window window, Atom pidAtom) {
  Atom type = 0;
  int format = 0;
  unsigned long count = 0;
  unsigned long after = 0;
  unsigned char *data = nullptr;
  const int status = XGetWindowProperty(display, window, pidAtom, 0, 1, False, XA_CARDINAL, &type,
                                        &format, &count, &after, &data);
  std::optional<int> pid;
  if (status == Success && type == XA_CARDINAL && format == 32 && count == 1 && data) {
    // Format 32 properties come as longs.
    pid = static_cast<int>(*reinterpret_cast<unsigned long *>(data));
  }
  if (data) {
    XFree(data);
  }
  return pid;
}

} // namespace

std::optional<int> PidUnderCursor() {
  auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  Display *display = x11 ? x11->display() : nullptr;
  if (!display) {
    return std::nullopt;
  }
  const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", True);
  if (pidAtom == None) {
    return std::nullopt;
  }
  // From the root down the windows under the pointer, until one tells its process.
  Window current = DefaultRootWindow(display);
  constexpr int deepest = 64;
  for (int depth = 0; depth < deepest; ++depth) {
    Window root = 0;
    Window child = 0;
    int rootX = 0;
    int rootY = 0;
    int windowX = 0;
    int windowY = 0;
    unsigned int mask = 0;
    if (!XQueryPointer(display, current, &root, &child, &rootX, &rootY, &windowX, &windowY,
                       &mask) ||
        child == None) {
      return std::nullopt;
    }
    current = child;
    if (const std::optional<int> pid = PidOf(display, current, pidAtom)) {
      return pid;
    }
  }
  return std::nullopt;
}

} // namespace platform::host
