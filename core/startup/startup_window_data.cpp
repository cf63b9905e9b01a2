#include "core/data/browse_folder.h"
#include "core/lists/launch_list_read.h"
#include "core/program.h"
#include "core/startup/startup_steps.h"

void AtStartWindowData(Program &p) {
  BrowseFolderAtStart(p);

  // The other working copies were taken with the start-up defaults, from values that have not
  // changed since.
  p.completion.OptionQuickDefaultItemWork = p.settings.OptionQuickDefaultItem;
  ActionLaunchListsLoad(p);

  WindowState &w = p.windows;
  w.PendingQuickGroup = -1;
  // A default group outside the five groups is no group: it never reaches the group buttons.
  const int group = p.settings.OptionQuickDefaultItem;
  w.QuickGroup = group >= 0 && group < GroupCount ? group : QuickGroupNone;
}
