#include "windows/choose/frm_choose.h"

#include "core/program.h"
#include "windows/change_by_code.h"
#include "windows/program_windows.h"

frmChoose::frmChoose(Program &p, ProgramWindows &windows)
    : LaunchListPage(*this, p, windows), CodeCommandPage(*this, p, windows),
      PreferencesPage(*this, p, windows), PictureNo(*this, 120, 120, 240, 240), p_(p), w_(windows) {
  PictureNo.setBorderStyle(0);
  // No control of this window hands the focus to it: it stays out of sight and only takes the
  // theme's colour.
  PictureNo.setVisible(false);
}

void frmChoose::ChooseInitPanes() {
  setWidth(5400);
  setHeight(8652);
  for (tk::PictureBox *pane : {&PictureCode, &PictureList, &PictureTool}) {
    pane->Move(120, 120, 5160, 8412);
    pane->setBorderStyle(0);
  }
  LaunchListInitPane();
  {
    // The first states are not the user's choices.
    ChangeByCodeRaised raised(p_.windows.ChangeByCode);
    PreferencesInitPane();
  }
  ChooseFillCodeLists();
}

void frmChoose::Form_Load() { ChooseInitPanes(); }

void frmChoose::Form_QueryUnload(int &Cancel, int UnloadMode) {
  if (UnloadMode != tk::vbFormControlMenu)
    return;
  Cancel = -1;
  w_.Panes.CloseOpenPane();
}
