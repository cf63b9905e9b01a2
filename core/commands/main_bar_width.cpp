/*
 * Sets the main bar's width in twips and keeps a copy rounded to pixels.
 */
#include "core/commands/main_bar_width.h"

#include "core/program.h"

void MainBarWidthSet(Program &p, int twips) {
  WindowState &w = p.windows;
  w.MainWidth = twips;
  p.ui.SetMainBarWidth(twips);
  // A zero width leaves the earlier pixel width in place.
  if (twips != 0) {
    const int tppx = p.platform.system.TwipsPerPixelX();
    // Adding half a pixel rounds to the nearest pixel: 1000 twips at 15 per pixel gives 67.
    w.MainWidthPixels = (twips + tppx / 2) / tppx;
  }
}
