#pragma once
// The pane window: the Launch List (2), Code And Command (3) and Preferences (4) panes as stacked
// panels of one borderless window. It holds the merged launch lists, one name list and one path
// list per group, which follow the program's lists. Loaded once at start-up (its load reads the
// list files), then only placed, shown and hidden by the main bar.

#include "toolkit/toolkit.h"

struct Program;

class frmChoose : public tk::Form {
public:
  explicit frmChoose(Program &p);

  tk::PictureBox PictureList;
  tk::PictureBox PictureCode;
  tk::PictureBox PictureTool;
  tk::ControlArray<tk::PictureBox> PictureGroupList; // by ItemGroup
  tk::ControlArray<tk::ComboBox> ComboListItemName;  // by ItemGroup, sorted names
  tk::ControlArray<tk::ComboBox> ComboListItemPath;  // by ItemGroup, parallel to the names

  // Sizes the window and lays out its panes.
  void ChooseInitPanes();

protected:
  void Form_Load() override;

private:
  Program &p_;
};
