/*
 * Shows the pane window on one of its three pages through Panes.OpenOrReport, under its own bug
 * key. Only the chosen page's panel is visible and the caption names it. The window is then placed
 * by the bar and shown without activation, and the command box keeps the focus.
 */
#include "windows/choose/action_set_choose.h"

#include "core/program.h"
#include "windows/choose/frm_choose.h"
#include "windows/pane_placement.h"
#include "windows/program_windows.h"

#include <stdexcept>

namespace {
constexpr int PaneLaunchList = 2;
constexpr int PaneCodeAndCommand = 3;
constexpr int PanePreferences = 4;
} // namespace

void ActionSetChoose(Program &p, ProgramWindows &windows, int Index) {
  windows.Panes.OpenOrReport(QStringLiteral("Pexolar:Bug:ActionSetChoose"), [&] {
    frmChoose &choose = windows.Choose();
    // Checked before anything is prepared, so that Captions[Index - 2] stays within its three
    // entries; Index 3 runs no prepare step.
    if (Index < PaneLaunchList || Index > PanePreferences)
      throw std::out_of_range("no such pane of the pane window");

    if (Index == PanePreferences)
      choose.PreferencesPrepare();
    else if (Index == PaneLaunchList)
      choose.LaunchListPrepare();

    choose.PictureList.setVisible(Index == PaneLaunchList);
    choose.PictureCode.setVisible(Index == PaneCodeAndCommand);
    choose.PictureTool.setVisible(Index == PanePreferences);
    // The taskbar names the pane that shows.
    static const char *const Captions[] = {"Launch List", "Code And Command", "Preferences"};
    choose.setCaption(QString::fromLatin1(Captions[Index - PaneLaunchList]));

    PlacePaneNextToBar(p, windows.Main, choose);
    choose.ShowNoActivate();
    windows.Main.FocusCommandBox();
  });
}
