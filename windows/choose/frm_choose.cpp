#include "windows/choose/frm_choose.h"

#include "core/lists/launch_list_read.h"
#include "core/program.h"
#include "windows/choose/list_mirror.h"

frmChoose::frmChoose(Program &p)
    : PictureList(*this, 120, 120, 5160, 8412), PictureCode(*this, 120, 120, 5160, 8412),
      PictureTool(*this, 120, 120, 5160, 8412), p_(p) {
  for (int g = 0; g < GroupCount; ++g) {
    tk::PictureBox &page = PictureGroupList.Load(g, PictureList, 120, 3000, 4932, 3372);
    page.setBorderStyle(0);
    MirrorList(p.lists.ListItem.at(static_cast<std::size_t>(g)).Names,
               ComboListItemName.Load(g, page, 120, 1080, 2172, 315));
    MirrorList(p.lists.ListItem.at(static_cast<std::size_t>(g)).Paths,
               ComboListItemPath.Load(g, page, 120, 2400, 4692, 315));
  }
}

void frmChoose::ChooseInitPanes() {
  setWidth(5400);
  setHeight(8652);
  for (tk::PictureBox *pane : {&PictureCode, &PictureList, &PictureTool}) {
    pane->Move(120, 120, 5160, 8412);
    pane->setBorderStyle(0);
  }
  PictureGroupList.ForEach([](int, tk::PictureBox &page) { page.Move(120, 3000); });
}

void frmChoose::Form_Load() {
  ChooseInitPanes();
  ActionLaunchListsLoad(p_);
}
