#pragma once
// The Code And Command page of the pane window (pane 3): what each command code means, with an
// example, and the predefined launch names. Its lists are filled once, when the window loads.

#include "toolkit/toolkit.h"

struct Program;
struct ProgramWindows;

class CodeCommandPage {
public:
  CodeCommandPage(tk::Form &window, Program &p, ProgramWindows &windows);

  tk::PictureBox PictureCode;
  tk::PictureBox PictureHideCode;

  void PictureHideCode_Click();

  // Fills the page's lists; a step of the window's layout at load.
  void ChooseFillCodeLists();

private:
  Program &p_;
  ProgramWindows &w_;
};
