#include "windows/pane_placement.h"

#include "core/program.h"
#include "windows/work_area.h"

namespace {
constexpr int PaneLeftOffset = 600;
constexpr int PaneGap = 120;
} // namespace

void PlacePaneNextToBar(Program &p, tk::Form &bar, tk::Form &pane) {
  pane.setLeft(ToPosition(static_cast<long long>(bar.Left()) + PaneLeftOffset));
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
      paneTop = area.Top + barHeight + PaneGap;
    }
  }
  bar.setTop(ToPosition(newBarTop));
  pane.setTop(ToPosition(paneTop));
}
