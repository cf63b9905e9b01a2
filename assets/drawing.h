#pragma once
// The drawing kit of the picture banks: grounds, glossy balls, letter tiles, bevelled strips and
// panels, all antialiased with QPainter into ARGB images and needing no fonts, so every picture is
// the same on every machine.

#include <QColor>
#include <QImage>
#include <QSize>

#include <vector>

namespace drawing {

// The theme's ground: its window colour, shaded from light at the top to dark at the bottom.
QImage Ground(QSize size, QColor window);

// A glossy ball filling the picture, lit from the upper left, on the given ground.
QImage Ball(QSize size, QColor window, QColor ball);
// The same with the low contrast of dull metal.
QImage MetalBall(QSize size, QColor window);

// A square bevelled tile filling the picture, carrying one sign in the ink colour. Signs: + > < L
// C P W ? M X F D E * and ' ' for a blank tile; any other throws std::invalid_argument.
QImage Tile(QSize size, QColor tile, QColor ink, char sign);

// A raised, bevelled bar (strip) and a flat panel with a raised, bevelled edge.
QImage Strip(QSize size, QColor window);
QImage Panel(QSize size, QColor window);

// A sunken panel in the window colour carrying a row of glossy balls of the given colours, evenly
// spaced: a decoration for an area that holds nothing else.
QImage BallRow(QSize size, QColor window, const std::vector<QColor> &balls);

// A head-and-shoulders silhouette on the theme's ground.
QImage Portrait(QSize size, QColor window);

} // namespace drawing
