/*
 * Turns the stored work-area edges from pixels into twips in 64 bits. It then derives the Left and
 * Top limits for a window of a given size, saturating each result to int, and moves a window
 * inside those limits.
 */
#include "windows/work_area.h"

#include "core/program.h"
#include "toolkit/form.h"

#include <algorithm>
#include <limits>

WorkAreaTwips WorkAreaInTwips(Program &p) {
  const long long tppx = p.platform.system.TwipsPerPixelX();
  const long long tppy = p.platform.system.TwipsPerPixelY();
  return {p.start.WorkAreaLeft * tppx, p.start.WorkAreaTop * tppy, p.start.WorkAreaRight * tppx,
          p.start.WorkAreaBottom * tppy};
}

// Saturates instead of wrapping: a twips value beyond the int range becomes INT_MAX or INT_MIN.
int ToPosition(long long twips) {
  return static_cast<int>(std::clamp<long long>(twips, std::numeric_limits<int>::min(),
                                                std::numeric_limits<int>::max()));
}

PositionLimits WorkAreaLimits(Program &p, int width, int height) {
  const WorkAreaTwips area = WorkAreaInTwips(p);
  // The greatest Left and Top subtract the window size in 64 bits before saturating. A window
  // wider than the area gets a LeftMax below LeftMin.
  return {ToPosition(area.Left), ToPosition(area.Right - width), ToPosition(area.Top),
          ToPosition(area.Bottom - height)};
}

void ClampPosition(tk::Form &window, const PositionLimits &limits) {
  // The max is applied after the min, so LeftMin wins when the limits cross.
  window.setLeft(std::max(std::min(window.Left(), limits.LeftMax), limits.LeftMin));
  window.setTop(std::max(std::min(window.Top(), limits.TopMax), limits.TopMin));
}
