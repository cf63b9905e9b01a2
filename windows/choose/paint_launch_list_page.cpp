#include "assets/frm_but.h"
#include "core/program.h"
#include "windows/choose/launch_list_page.h"
#include "windows/choose/paint_choose_pages.h"

void PaintLaunchListPage(Program &p, LaunchListPage &page, int t) {
  page.PictureHideList.setPicture(frmBut::ImageMX(t));
  page.PictureList.setBackColor(p.theme.ThemeColorBack);
}
