#include "windows/browse/action_set_browse.h"

#include "core/messages/message_trap.h"
#include "windows/pane_placement.h"
#include "windows/program_windows.h"

#include <stdexcept>

namespace {
constexpr int PaneAddItem = 0;
constexpr int PaneOpen = 1;
} // namespace

void ActionSetBrowse(Program &p, ProgramWindows &windows, int Index) {
  MessageTrap(p, QStringLiteral("Pexolar:Bug:ActionSetBrowse"), [&] {
    if (Index != PaneAddItem && Index != PaneOpen)
      throw std::out_of_range("no such pane of the Add Item / Open window");
    frmBrowse &browse = windows.Browse;
    p.windows.MainTopBeforePane = -1;
    windows.Choose.Hide();

    const bool adding = Index == PaneAddItem;
    browse.setCaption(adding ? QStringLiteral("Add Item") : QStringLiteral("Open"));
    browse.FrameAddPath.setVisible(adding);
    browse.FrameAddToList.setVisible(adding);
    browse.PictureBrowse.setHeight(adding ? 8412 : 5760);

    PlacePaneNextToBar(p, windows.Main, browse);
    browse.TextAddPath.setText(QString());
    browse.TextAddName.setText(QString());
    browse.ShowNoActivate();
    windows.Main.FocusCommandBox();
  });
}
