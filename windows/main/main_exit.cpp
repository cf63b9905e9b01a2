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

void frmMain::SaveAtExit() {
  p_.settings.MainTopSaved = Top();
  p_.settings.MainLeftSaved = Left();
  if (p_.start.RunningFromRemovable != 0) {
    ActionLaunchListsCountUSB(p_);
    ControlUSBDataSave(p_);
    ActionLaunchListsSaveUSB(p_);
  }
  ActionLaunchListsCount(p_);
  ControlDataSave(p_);
  ControlComDataSave(p_);
  ActionLaunchListsSave(p_);
  FamAASaveFamilyInfo(p_);
}
