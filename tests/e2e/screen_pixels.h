#pragma once
// Reading what an X display shows, to tell a drawn control from an empty one.

#include <QRect>
#include <QString>

#include <optional>

namespace e2e {

// The number of different pixel values in the area of the screen (in pixels, clipped to the
// screen); nullopt when the display cannot be read.
std::optional<int> DistinctPixelValues(const QString &display, const QRect &area);

} // namespace e2e
