#pragma once
// Where the controls of a window show in it, as the tests that measure drawn texts find them: the
// visible controls in the order they are painted, and the part of a rectangle that shows.

#include "toolkit/control.h"

#include <QRect>
#include <QWidget>

#include <vector>

// Where a framed frame draws its caption: 8 pixels in from its left edge, with 2 pixels of ground
// either side.
inline constexpr int FrameCaptionLeft = 8;
inline constexpr int FrameCaptionPadding = 4;

// Visible controls in the order they are painted: a container, then its controls in the order
// they were placed (each later one above the earlier ones), depth first.
std::vector<const tk::Control *> ShownControls(const tk::Container &window);

// The part of a rectangle of a widget that shows in the window, in the window's pixels: what lies
// outside its containers is cut away.
QRect InWindow(const QWidget &widget, const QRect &rect, const QWidget &window);
