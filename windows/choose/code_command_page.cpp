#include "windows/choose/code_command_page.h"

#include "windows/choose/button_faces.h"
#include "windows/choose/close_button.h"

CodeCommandPage::CodeCommandPage(tk::Form &window, Program &p, ProgramWindows &windows)
    : PictureCode(window, 120, 120, 5160, 8412), PictureHideCode(PictureCode, 4920, 120, 168, 170),
      p_(p), w_(windows) {
  PictureHideCode.setBorderStyle(0);
  WireStarXFaces(PictureHideCode, p_);
  PictureHideCode.Click = [this] { PictureHideCode_Click(); };
}

void CodeCommandPage::PictureHideCode_Click() { ClosePaneByBar(p_, w_); }

void CodeCommandPage::ChooseFillCodeLists() {}
