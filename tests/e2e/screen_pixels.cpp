#include "tests/e2e/screen_pixels.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <set>

namespace e2e {

std::optional<int> DistinctPixelValues(const QString &display, const QRect &area) {
  Display *connection = XOpenDisplay(display.toLocal8Bit().constData());
  if (!connection) {
    return std::nullopt;
  }
  const int screen = DefaultScreen(connection);
  const QRect shown = area.intersected(
      QRect(0, 0, DisplayWidth(connection, screen), DisplayHeight(connection, screen)));
  std::optional<int> count;
  if (!shown.isEmpty()) {
    XImage *image = XGetImage(connection, RootWindow(connection, screen), shown.x(), shown.y(),
                              static_cast<unsigned>(shown.width()),
                              static_cast<unsigned>(shown.height()), AllPlanes, ZPixmap);
    if (image) {
      std::set<unsigned long> values;
      for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
          values.insert(XGetPixel(image, x, y));
        }
      }
      count = static_cast<int>(values.size());
      XDestroyImage(image);
    }
  }
  XCloseDisplay(connection);
  return count;
}

} // namespace e2e
