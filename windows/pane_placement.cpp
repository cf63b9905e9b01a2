#include "windows/pane_placement.h"

#include "core/program.h"
#include "windows/work_area.h"

#include <algorithm>

namespace {
constexpr int PaneLeftOffset = 600;
constexpr int PaneGap = 120;
} // namespace

void PlacePaneNextToBar(Program &p, tk::Form &bar, tk::Form &pane) {
  const WorkAreaTwips area = WorkAreaInTwips(p);
  const long long barTop = bar.Top();
  const long long barHeight = bar.Height();
  const long long paneHeight = pane.Height();
  long long newBarTop = barTop;
  long long paneTop = barTop + barHeight + PaneGap;
  if (paneTop + paneHeight > area.Bottom) {
    paneTop = barTop - paneHeight - PaneGap;
    if (paneTop < area.Top) {
      p.windows.MainTopBeforePane = bar.Top();
      newBarTop = area.Top;
      // Below the moved bar as far as the work area reaches: on a low work area the pane covers
      // the bar rather than leave its last controls under a panel or off the screen.
      paneTop =
          std::max(area.Top, std::min(area.Top + barHeight + PaneGap, area.Bottom - paneHeight));
    }
  }
  // Near the right edge the pane stops at it, with all its controls on the work area.
  const long long paneLeft =
      std::max(area.Left, std::min(static_cast<long long>(bar.Left()) + PaneLeftOffset,
                                   area.Right - pane.Width()));
  pane.setLeft(ToPosition(paneLeft));
  bar.setTop(ToPosition(newBarTop));
  pane.setTop(ToPosition(paneTop));
}
