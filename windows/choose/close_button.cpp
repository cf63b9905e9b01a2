#include "windows/choose/close_button.h"

#include "core/program.h"
#include "windows/program_windows.h"

void ClosePaneByBar(Program &p, ProgramWindows &windows) {
  p.windows.PendingMenuRequest = p.windows.OpenPaneIndex;
  windows.Main.CommandMainClick.setValue(true);
}
