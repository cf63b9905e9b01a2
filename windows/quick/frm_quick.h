#pragma once
// The QuickLauncher: a thin borderless strip offering the items of one launch-list group as round
// buttons. Loaded once at start-up; the main bar places, shows and hides it, and asks it to show
// a group through its hidden button CommandQuickClick and PendingQuickGroup.

#include "toolkit/toolkit.h"

struct Program;
struct ProgramWindows;

class frmQuick : public tk::Form {
public:
  frmQuick(Program &p, ProgramWindows &windows);

  tk::PictureBox PictureChoiceBack;
  tk::ControlArray<tk::Image> ImageQuickChoice; // group buttons, by ItemGroup
  tk::CommandButton CommandQuickClick;

  void CommandQuickClick_Click();
  void ImageQuickChoice_Click(int Index);

protected:
  void Form_Load() override;

private:
  Program &p_;
  ProgramWindows &w_;
};
