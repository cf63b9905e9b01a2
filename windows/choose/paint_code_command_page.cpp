#include "assets/frm_but.h"
#include "core/program.h"
#include "windows/choose/code_command_page.h"
#include "windows/choose/paint_choose_pages.h"

void PaintCodeCommandPage(Program &p, CodeCommandPage &page, int t) {
  page.PictureHideCode.setPicture(frmBut::ImageMX(t));
  page.PictureCode.setBackColor(p.theme.ThemeColorBack);
}
