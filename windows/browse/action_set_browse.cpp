/*
 * Opens the Add Item or Open pane of the browse window through the pane switch, which runs
 * PrepareAndShow and reports failures under the given key. PrepareAndShow resets the lists,
 * buttons and boxes for the chosen pane, places it beside the main bar and shows it without
 * activating it.
 */
#include "windows/browse/action_set_browse.h"

#include "core/program.h"
#include "windows/browse/frm_browse.h"
#include "windows/change_by_code.h"
#include "windows/pane_placement.h"
#include "windows/program_windows.h"

#include <stdexcept>

namespace {

void PrepareAndShow(Program &p, ProgramWindows &windows, int Index) {
  frmBrowse &browse = windows.Browse();
  if (Index != frmBrowse::PaneAddItem && Index != frmBrowse::PaneOpen)
    throw std::out_of_range("no such pane of the Add Item / Open window");

  browse.OptionBrowse[Index].setValue(true);
  browse.ShowFolderOrNearest(p.windows.BrowseCurrentFolder);
  {
    // Raising ChangeByCode makes the list handlers return early, so the refresh and the cleared
    // selection neither re-enable the OK button nor fill the path box.
    ChangeByCodeRaised raised(p.windows.ChangeByCode);
    browse.FileWork.Refresh();
    browse.FileWork.setListIndex(-1);
  }

  const bool adding = Index == frmBrowse::PaneAddItem;
  browse.PictureSelectOK.setEnabled(false);
  browse.PictureSelectOK.setPicture(p.theme.PicMidDisabled);
  const QString name = adding ? QStringLiteral("Add Item") : QStringLiteral("Open");
  browse.LabelBrowseBack.setCaption(name + QStringLiteral(" :"));
  browse.setCaption(name);
  for (tk::Frame *frame : {&browse.FrameBrowseOption, &browse.FrameFindPath, &browse.FrameAddPath,
                           &browse.FrameAddToList}) {
    frame->setVisible(adding);
  }
  browse.FrameSelect.setVisible(!adding);
  browse.PictureBrowse.setHeight(adding ? 8412 : 5760);

  PlacePaneNextToBar(p, windows.Main, browse);
  // Clearing the path box runs its Change, which also empties the name box and disables it.
  browse.TextAddPath.setText(QString());
  browse.TextAddName.setText(QString());
  browse.ShowNoActivate();
  windows.Main.FocusCommandBox();
}

} // namespace

void ActionSetBrowse(Program &p, ProgramWindows &windows, int Index) {
  windows.Panes.OpenOrReport(QStringLiteral("Pexolar:Bug:ActionSetBrowse"),
                             [&] { PrepareAndShow(p, windows, Index); });
}
