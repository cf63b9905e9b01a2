#pragma once
// The pane window: one borderless window holding the Launch List (2), Code And Command (3) and
// Preferences (4) panes as stacked panels of the same size, one visible at a time. Each page lives
// in its own class and files; the window is made and loaded the first time one of its panes
// opens, then only placed, shown and hidden by the main bar.

#include "toolkit/toolkit.h"
#include "windows/choose/code_command_page.h"
#include "windows/choose/launch_list_page.h"
#include "windows/choose/preferences_page.h"

struct Program;
struct ProgramWindows;

class frmChoose : public tk::Form,
                  public LaunchListPage,
                  public CodeCommandPage,
                  public PreferencesPage {
public:
  frmChoose(Program &p, ProgramWindows &windows);

  // The focus box.
  tk::PictureBox PictureNo;

  // Sizes the window and lays out its panes with their controls' first states.
  void ChooseInitPanes();

protected:
  void Form_Load() override;
  // A window manager's close acts as the open pane's close button; the window stays loaded.
  void Form_QueryUnload(int &Cancel, int UnloadMode) override;

private:
  Program &p_;
  ProgramWindows &w_;
};
