/*
 * Reads the X primary selection as UTF-8 text through a separate connection to the given display.
 * It makes a 1×1 window to receive the answer and asks the selection's owner to convert it into a
 * named property on that window. It then polls the event queue for up to 5000 ms for the
 * SelectionNotify addressed to that window. Finally it reads and deletes the property, and
 * destroys the window and the connection on every path after the connection opens.
 */
#include "tests/e2e/primary_selection.h"

#include <QElapsedTimer>
#include <QThread>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace e2e {

namespace {

constexpr int AnswerTimeoutMs = 5000;
constexpr unsigned long PollMs = 20;
// Property lengths count 32-bit units, so at most 65536 × 4 = 262144 bytes are read.
constexpr long MaxLongs = 1 << 16;

// The text the owner put into the property of the window, deleting it.
std::optional<QString> TakeText(Display *connection, ::Window window, Atom property) {
  Atom type = None;
  int format = 0;
  unsigned long count = 0, left = 0;
  unsigned char *data = nullptr;
  // Passing True deletes the property as it is read; a missing property leaves data null.
  if (XGetWindowProperty(connection, window, property, 0, MaxLongs, True, AnyPropertyType, &type,
                         &format, &count, &left, &data) != Success ||
      data == nullptr)
    return std::nullopt;
  // Only 8-bit data is taken as text, and for that format count is the number of bytes.
  const QString text =
      format == 8 ? QString::fromUtf8(reinterpret_cast<const char *>(data), static_cast<int>(count))
                  : QString();
  // Freed before either return, so the non-text path does not leak the data.
  XFree(data);
  if (format != 8)
    return std::nullopt;
  return text;
}

} // namespace

std::optional<QString> PrimarySelection(const QString &display) {
  Display *connection = XOpenDisplay(display.toLocal8Bit().constData());
  if (!connection)
    return std::nullopt;
  const ::Window window =
      XCreateSimpleWindow(connection, DefaultRootWindow(connection), 0, 0, 1, 1, 0, 0, 0);
  const Atom property = XInternAtom(connection, "PEXOLAR_E2E_SELECTION", False);
  XConvertSelection(connection, XA_PRIMARY, XInternAtom(connection, "UTF8_STRING", False), property,
                    window, CurrentTime);
  XFlush(connection);

  std::optional<QString> text;
  QElapsedTimer waited;
  waited.start();
  bool answered = false;
  while (!answered && waited.elapsed() < AnswerTimeoutMs) {
    // Drains only the events already queued, so the loop never blocks past its deadline; events
    // for other windows are skipped.
    while (!answered && XPending(connection) > 0) {
      XEvent event{};
      XNextEvent(connection, &event);
      if (event.type != SelectionNotify || event.xselection.requestor != window)
        continue;
      answered = true;
      // The server sends None when the owner refuses the conversion or nothing owns the selection,
      // and that leaves nullopt.
      if (event.xselection.property != None)
        text = TakeText(connection, window, property);
    }
    if (!answered)
      QThread::msleep(PollMs);
  }
  XDestroyWindow(connection, window);
  XCloseDisplay(connection);
  return text;
}

} // namespace e2e
