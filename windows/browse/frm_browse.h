#pragma once
// The Add Item / Open pane: one borderless window serving as the main bar's panes 0 (Add Item)
// and 1 (Open). Loaded once at start-up, then only placed, shown and hidden by the main bar.

#include "toolkit/toolkit.h"

class frmBrowse : public tk::Form {
public:
  frmBrowse();

  tk::PictureBox PictureBrowse;
  tk::Frame FrameAddPath;
  tk::TextBox TextAddPath;
  tk::Frame FrameAddToList;
  tk::TextBox TextAddName;

protected:
  void Form_Load() override;
};
