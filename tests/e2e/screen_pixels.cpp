/*
 * Copies a rectangle of an X display's root window into a QImage. It reads the pixels with
 * XGetImage and turns each into RGB through the image's channel masks; DistinctPixelValues counts
 * the colours of that picture. Each call opens and closes its own connection, so calls share no
 * state.
 */
#include "tests/e2e/screen_pixels.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <bit>
#include <set>

namespace e2e {

namespace {

// A channel of an X pixel, by the channel's mask, as 0 to 255.
int Channel(unsigned long pixel, unsigned long mask) {
  if (mask == 0) {
    return 0;
  }
  // Shifts the channel down to bit 0 and scales its range to 0..255: with mask 0xF800, a raw 31
  // gives 31 * 255 / 31 = 255 and 16 gives 131.
  const unsigned long value = (pixel & mask) >> std::countr_zero(mask);
  const unsigned long top = mask >> std::countr_zero(mask);
  return static_cast<int>(value * 255 / top);
}

} // namespace

std::optional<QImage> ScreenPicture(const QString &display, const QRect &area) {
  Display *connection = XOpenDisplay(display.toLocal8Bit().constData());
  if (!connection) {
    return std::nullopt;
  }
  const int screen = DefaultScreen(connection);
  // Clipping keeps XGetImage inside the screen; an area wholly off the screen leaves the picture
  // empty, so the result is nullopt as for an unreadable display.
  const QRect shown = area.intersected(
      QRect(0, 0, DisplayWidth(connection, screen), DisplayHeight(connection, screen)));
  std::optional<QImage> picture;
  if (!shown.isEmpty()) {
    XImage *image = XGetImage(connection, RootWindow(connection, screen), shown.x(), shown.y(),
                              static_cast<unsigned>(shown.width()),
                              static_cast<unsigned>(shown.height()), AllPlanes, ZPixmap);
    if (image) {
      QImage pixels(shown.size(), QImage::Format_RGB32);
      for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
          const unsigned long pixel = XGetPixel(image, x, y);
          pixels.setPixel(x, y,
                          qRgb(Channel(pixel, image->red_mask), Channel(pixel, image->green_mask),
                               Channel(pixel, image->blue_mask)));
        }
      }
      picture = pixels;
      XDestroyImage(image);
    }
  }
  XCloseDisplay(connection);
  return picture;
}

std::optional<int> DistinctPixelValues(const QString &display, const QRect &area) {
  const std::optional<QImage> picture = ScreenPicture(display, area);
  if (!picture) {
    return std::nullopt;
  }
  std::set<QRgb> values;
  for (int y = 0; y < picture->height(); ++y) {
    for (int x = 0; x < picture->width(); ++x) {
      values.insert(picture->pixel(x, y));
    }
  }
  return static_cast<int>(values.size());
}

} // namespace e2e
