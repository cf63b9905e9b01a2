#include "assets/frm_back.h"
#include "assets/frm_but.h"
#include "core/program.h"
#include "windows/choose/launch_list_page.h"
#include "windows/choose/paint_choose_pages.h"

namespace {

constexpr int FirstDarkTheme = 2;
// Silver reads too faintly on steel: the group line is white there.
constexpr int SteelTheme = 5;

template <class Control, class Paint> void EachOf(tk::ControlArray<Control> &array, Paint paint) {
  array.ForEach([&](int, Control &control) { paint(control); });
}

} // namespace

// Every button takes its normal face whatever its state; the page's own rules set faces by state
// again when they next act. The lists and the rename boxes are this page's share of the window's
// second pass. The lower area's decoration is drawn for the theme like every other picture.
void PaintLaunchListPage(Program &p, LaunchListPage &page, int t) {
  const ThemeState &theme = p.theme;
  const tk::Picture &neutral = theme.PicMidUp.at(ButtonNeutral);
  const tk::Picture &red = theme.PicMidUp.at(ButtonRed);
  const auto text = [&](tk::Control &control) { control.setForeColor(theme.ThemeColorText); };
  const auto ground = [&](tk::Control &control) { control.setBackColor(theme.ThemeColorBack); };
  const auto both = [&](tk::Control &control) {
    ground(control);
    text(control);
  };
  const auto face = [](const tk::Picture &picture) {
    return [&picture](tk::Image &button) { button.setPicture(picture); };
  };

  const auto box = [&](tk::Control &control) {
    control.setBackColor(theme.ThemeColorBoxBack);
    control.setForeColor(theme.ThemeColorBoxText);
  };
  for (tk::ControlArray<tk::ComboBox> *lists : {&page.ComboListItemName, &page.ComboListItemPath})
    EachOf(*lists, box);
  EachOf(page.TextListRename, box);

  page.PictureHideList.setPicture(frmBut::ImageMX(t));
  EachOf(page.ImageShowList, face(neutral));
  page.ImageConfirmClearList.setPicture(red);
  page.ImageCancelClearList.setPicture(frmBut::ImageMX(t));
  for (tk::ControlArray<tk::Image> *buttons :
       {&page.ImageListOpen, &page.ImageListRename, &page.ImageListOKRename,
        &page.ImageListCancelRename, &page.ImageListRemove})
    EachOf(*buttons, face(neutral));
  EachOf(page.ImageListClear, face(red));
  ground(page.PictureList);
  page.ImagePicture.setPicture(frmBack::ImagePicture(t));
  both(page.FrameGroupMenu);
  page.LabelListCap.setForeColor(theme.ThemeColorAccent);
  text(page.LabelEmptyList);
  for (tk::ControlArray<tk::Label> *labels :
       {&page.LabelItemName, &page.LabelListTotalA, &page.LabelUSBInfo, &page.LabelUSBTotal})
    EachOf(*labels, text);
  EachOf(page.PictureGroupList, ground);
  EachOf(page.FrameListRename, both);
  both(page.FrameConfirmClearListB);
  EachOf(page.LabelListRenCancel, both);
  EachOf(page.LabelListTotalB, text);
  EachOf(page.LabelListOpen, text);
  EachOf(page.LabelListItemNum,
         [&](tk::Label &label) { label.setForeColor(theme.ThemeColorAccent); });
  text(page.LabelConfirmClearListA);
  page.LabelConfirmClearListB.setForeColor(t < FirstDarkTheme ? theme.ColorPlum
                                           : t == SteelTheme  ? theme.ColorWhite
                                                              : theme.ColorSilver);
  EachOf(page.LabelNoList, text);
}
