#include "core/data/save_changes.h"

#include "core/data/file_saves.h"
#include "core/data/settings.h"
#include "core/data/settings_counts.h"
#include "core/family/family.h"
#include "core/lists/launch_list_write.h"
#include "core/program.h"

namespace {

// Every file whose content changed, each list before the settings file of its count.
void SaveInOrder(Program &p, void (*saveSetFile)(Program &)) {
  if (p.start.RunningFromRemovable != 0) {
    ActionLaunchListsSaveUSB(p);
    ControlUSBDataSave(p);
  }
  ActionLaunchListsSave(p);
  saveSetFile(p);
  ControlComDataSave(p);
  if (p.family.GuruWriteRefused != 0) {
    FamABSaveGuruInfo(p);
  }
  FamAASaveFamilyInfo(p);
}

} // namespace

void SaveChangesNow(Program &p) {
  // The user was told at start that nothing of this run can be kept. While start-up runs, the
  // lists are not read whole yet: written then, they would lose what is still unread.
  if (p.start.DataFolderReadOnly != 0 || p.start.StartingUp != 0) {
    return;
  }
  SaveInOrder(p, ControlDataSaveChoices);
  TellFilesNotSaved(p);
}

void SaveUnwrittenAtExit(Program &p) {
  // The user was told at start that nothing of this run can be kept.
  if (p.start.DataFolderReadOnly != 0) {
    return;
  }
  SaveInOrder(p, ControlDataSave);
}
