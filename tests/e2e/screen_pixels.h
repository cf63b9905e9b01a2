#pragma once
// Reading what an X display shows, to tell a drawn control from an empty one and to measure what
// it draws.

#include <QImage>
#include <QRect>
#include <QString>

#include <optional>

namespace e2e {

// What the screen shows in the area (in pixels, clipped to the screen); nullopt when the display
// cannot be read.
std::optional<QImage> ScreenPicture(const QString &display, const QRect &area);
// The number of different colours in the area; nullopt when the display cannot be read.
std::optional<int> DistinctPixelValues(const QString &display, const QRect &area);

} // namespace e2e
