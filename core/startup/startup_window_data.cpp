#include "core/data/browse_folder.h"
#include "core/data/settings.h"
#include "core/lists/launch_list_read.h"
#include "core/program.h"
#include "core/startup/startup_steps.h"

void AtStartWindowData(Program &p) {
  BrowseFolderAtStart(p);
  ActionLaunchListsLoad(p);

  WindowState &w = p.windows;
  w.PendingQuickGroup = -1;
  // A default group outside the five groups is no group: it never reaches the group buttons.
  w.QuickGroup = QuickGroupInRange(p.settings.OptionQuickDefaultItem);
}
