#include "assets/frm_but.h"
#include "core/program.h"
#include "windows/choose/paint_choose_pages.h"
#include "windows/choose/preferences_page.h"

void PaintPreferencesPage(Program &p, PreferencesPage &page, int t) {
  page.PictureTool.setBackColor(p.theme.ThemeColorBack);
  page.PictureHideTool.setPicture(frmBut::ImageMX(t));
}
