#include "windows/choose/launch_list_page.h"

#include "core/lists/launch_list_read.h"
#include "core/program.h"
#include "windows/choose/button_faces.h"
#include "windows/choose/close_button.h"
#include "windows/choose/list_mirror.h"

LaunchListPage::LaunchListPage(tk::Form &window, Program &p, ProgramWindows &windows)
    : PictureList(window, 120, 120, 5160, 8412), PictureHideList(PictureList, 4920, 120, 168, 168),
      p_(p), w_(windows) {
  PictureHideList.setBorderStyle(0);
  WireStarXFaces(PictureHideList, p_);
  PictureHideList.Click = [this] { PictureHideList_Click(); };
  for (int g = 0; g < GroupCount; ++g) {
    tk::PictureBox &page = PictureGroupList.Load(g, PictureList, 120, 3000, 4932, 3372);
    page.setBorderStyle(0);
    MirrorList(p.lists.ListItem.at(static_cast<std::size_t>(g)).Names,
               ComboListItemName.Load(g, page, 120, 1080, 2172, 315));
    MirrorList(p.lists.ListItem.at(static_cast<std::size_t>(g)).Paths,
               ComboListItemPath.Load(g, page, 120, 2400, 4692, 315));
  }
}

void LaunchListPage::PictureHideList_Click() { ClosePaneByBar(p_, w_); }

void LaunchListPage::LaunchListInitPane() {
  PictureGroupList.ForEach([](int, tk::PictureBox &page) { page.Move(120, 3000); });
}

void LaunchListPage::LaunchListLoad() { ActionLaunchListsLoad(p_); }

void LaunchListPage::LaunchListPrepare() {}
