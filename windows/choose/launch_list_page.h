#pragma once
// The Launch List page of the pane window (pane 2): the entries of one group at a time, to open,
// rename, remove or delete all. The page also holds the merged launch lists, one name list and one
// path list per group, which follow the program's lists entry by entry.

#include "toolkit/toolkit.h"

struct Program;
struct ProgramWindows;

class LaunchListPage {
public:
  LaunchListPage(tk::Form &window, Program &p, ProgramWindows &windows);

  tk::PictureBox PictureList;
  tk::PictureBox PictureHideList;
  tk::ControlArray<tk::PictureBox> PictureGroupList; // by ItemGroup
  tk::ControlArray<tk::ComboBox> ComboListItemName;  // by ItemGroup, sorted names
  tk::ControlArray<tk::ComboBox> ComboListItemPath;  // by ItemGroup, parallel to the names

  void PictureHideList_Click();

  // The page's layout; a step of the window's layout at load.
  void LaunchListInitPane();
  // Reads the launch lists from their files; a step of the window's load.
  void LaunchListLoad();
  // Readies the page each time the pane opens.
  void LaunchListPrepare();

private:
  Program &p_;
  ProgramWindows &w_;
};
