/*
 * Lists a window's visible controls depth first, and clips widget rectangles to every ancestor up
 * to the window.
 */
#include "tests/support/shown_controls.h"

namespace {

void Shown(const tk::Container &container, const QWidget &window,
           std::vector<const tk::Control *> &found) {
  for (const tk::Control *control : container.Children()) {
    // A hidden control is skipped along with everything inside it.
    if (!control->widget()->isVisibleTo(&window))
      continue;
    found.push_back(control);
    if (const auto *inner = dynamic_cast<const tk::Container *>(control))
      Shown(*inner, window, found);
  }
}

} // namespace

std::vector<const tk::Control *> ShownControls(const tk::Container &window) {
  std::vector<const tk::Control *> found;
  Shown(window, *window.widget(), found);
  return found;
}

QRect InWindow(const QWidget &widget, const QRect &rect, const QWidget &window) {
  QRect shown(widget.mapTo(&window, rect.topLeft()), rect.size());
  // Example: a 20x20 widget at (10,10) inside a 25x25 container at (0,0) shows as (10,10) 15x15.
  // The window's own bounds are not cut here.
  for (const QWidget *w = &widget; w != &window && w != nullptr; w = w->parentWidget())
    shown &= QRect(w->mapTo(&window, QPoint(0, 0)), w->size());
  return shown;
}
