#pragma once
// The Preferences page of the pane window (pane 4): the options, the command box's font size,
// the QuickLauncher's default group and the colour theme, with Save.

#include "toolkit/toolkit.h"

struct Program;
struct ProgramWindows;

class PreferencesPage {
public:
  PreferencesPage(tk::Form &window, Program &p, ProgramWindows &windows);

  tk::PictureBox PictureTool;
  tk::PictureBox PictureHideTool;

  void PictureHideTool_Click();

  // The page's first states; a step of the window's layout at load.
  void PreferencesInitPane();
  // The working copies from the saved values; a step of the window's load.
  void PreferencesLoad();
  // Readies the page each time the pane opens.
  void PreferencesPrepare();

private:
  Program &p_;
  ProgramWindows &w_;
};
