#include "core/data/settings.h"
#include "core/data/settings_counts.h"
#include "core/family/family.h"
#include "core/lists/launch_list_write.h"
#include "core/program.h"
#include "windows/main/frm_main.h"

void frmMain::PictureExit_Click() { Unload(); }

void frmMain::Form_Unload() {
  SaveAtExit();
  // Every file is written: the program ends here, whatever window is still open.
  p_.platform.system.EndNow(0);
}

// Each list file is written before the settings file that holds its count, and a count follows
// only a list that was written: whenever the exit is cut off, no count runs ahead of its list.
void frmMain::SaveAtExit() {
  // The user was told at start that nothing of this run can be kept.
  if (p_.start.DataFolderReadOnly != 0) {
    return;
  }
  p_.settings.MainTopSaved = Top();
  p_.settings.MainLeftSaved = Left();
  if (p_.start.RunningFromRemovable != 0) {
    ActionLaunchListsSaveUSB(p_);
    ControlUSBDataSave(p_);
  }
  ActionLaunchListsSave(p_);
  ControlDataSave(p_);
  ControlComDataSave(p_);
  FamAASaveFamilyInfo(p_);
}
