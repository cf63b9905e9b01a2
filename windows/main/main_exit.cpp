#include "core/data/file_saves.h"
#include "core/data/save_changes.h"
#include "core/program.h"
#include "windows/main/frm_main.h"

void frmMain::PictureExit_Click() { Unload(); }

void frmMain::EndWithSession() {
  sessionEnds_ = true;
  Unload();
}

void frmMain::Form_Unload() {
  SaveAtExit();
  // Every file is written: the program ends here, whatever window is still open.
  p_.platform.system.EndNow(0);
}

// Every change was written as it was made: what is left is the bar's position, the folder the Add
// Item / Open pane shows, and the files the system refused before.
void frmMain::SaveAtExit() {
  p_.settings.MainTopSaved = Top();
  p_.settings.MainLeftSaved = Left();
  SaveUnwrittenAtExit(p_);
  // A session that ends waits for no reply: the files keep what they held.
  if (!sessionEnds_) {
    TellFilesNotSavedAtExit(p_);
  }
}
