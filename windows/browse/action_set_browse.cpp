#include "windows/browse/action_set_browse.h"

#include "core/messages/messages.h"
#include "core/program.h"
#include "windows/browse/frm_browse.h"
#include "windows/change_by_code.h"
#include "windows/choose/frm_choose.h"
#include "windows/pane_placement.h"
#include "windows/program_windows.h"

#include <stdexcept>

namespace {

void PrepareAndShow(Program &p, ProgramWindows &windows, int Index) {
  if (Index != frmBrowse::PaneAddItem && Index != frmBrowse::PaneOpen)
    throw std::out_of_range("no such pane of the Add Item / Open window");
  frmBrowse &browse = windows.Browse();
  p.windows.MainTopBeforePane = -1;
  if (frmChoose *choose = windows.MadeChoose())
    choose->Hide();

  browse.OptionBrowse[Index].setValue(true);
  browse.ShowFolderOrNearest(p.windows.BrowseCurrentFolder);
  {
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
  browse.TextAddPath.setText(QString());
  browse.TextAddName.setText(QString());
  browse.ShowNoActivate();
  windows.Main.FocusCommandBox();
}

} // namespace

void ActionSetBrowse(Program &p, ProgramWindows &windows, int Index) {
  try {
    PrepareAndShow(p, windows, Index);
  } catch (const platform::Ended &) {
    throw;
  } catch (...) {
    // No pane shows, so the bar has none open: its timer and place follow from that.
    if (frmBrowse *browse = windows.MadeBrowse())
      browse->Hide();
    p.windows.OpenPaneIndex = -1;
    windows.Main.RestoreAfterPane();
    p.message.MessageKey = QStringLiteral("Pexolar:Bug:ActionSetBrowse");
    MessageBug(p);
  }
}
