#include "windows/choose/preferences_page.h"

#include "windows/choose/button_faces.h"
#include "windows/choose/close_button.h"

PreferencesPage::PreferencesPage(tk::Form &window, Program &p, ProgramWindows &windows)
    : PictureTool(window, 120, 120, 5160, 8412), PictureHideTool(PictureTool, 4800, 120, 168, 168),
      p_(p), w_(windows) {
  PictureHideTool.setBorderStyle(0);
  WireStarXFaces(PictureHideTool, p_);
  PictureHideTool.Click = [this] { PictureHideTool_Click(); };
}

void PreferencesPage::PictureHideTool_Click() { ClosePaneByBar(p_, w_); }

void PreferencesPage::PreferencesInitPane() {}

void PreferencesPage::PreferencesLoad() {}

void PreferencesPage::PreferencesPrepare() {}
