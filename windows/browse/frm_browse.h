#pragma once
// The Add Item / Open pane: one borderless window serving as the main bar's panes 0 (Add Item)
// and 1 (Open). Made and loaded the first time it opens, then only prepared, placed, shown and
// hidden by the main bar. Add Item browses drives, folders and files (or takes a typed address),
// checks the item against the refusal rules and adds it to a launch list; Open opens the file
// chosen.

#include "toolkit/toolkit.h"
#include "windows/browse/find_path_drag.h"

struct Program;
struct ProgramWindows;

class frmBrowse : public tk::Form {
public:
  frmBrowse(Program &p, ProgramWindows &windows);

  // The two panes of this window, by PaneIndex.
  static constexpr int PaneAddItem = 0;
  static constexpr int PaneOpen = 1;

  // Controls, in the order they are made (all on the panel PictureBrowse).
  tk::PictureBox PictureBrowse;
  tk::Label LabelBrowseBack;
  tk::PictureBox PictureAddCancel;
  tk::PictureBox PictureNo; // parks the focus during the add
  tk::Frame FrameBrowseOption;
  tk::ControlArray<tk::OptionButton> OptionBrowse; // by AddItemType; 5 is hidden
  tk::ControlArray<tk::Label> LabelNoUse;          // fixed instructions 0 to 4
  tk::DriveListBox DriveWork;
  tk::Line Line1;
  tk::Label LabelAddSelectA;
  tk::DirListBox DirWork;
  tk::FileListBox FileWork;
  tk::Frame FrameSelect;
  tk::PictureBox PictureSelectOK;
  tk::Label LabelOpen;
  tk::Frame FrameFindPath;
  tk::PictureBox PictureFindPath;
  tk::Label LabelFindPath;
  tk::Frame FrameAddPath;
  tk::TextBox TextAddPath;
  tk::Label LabelAddPath;
  tk::Frame FrameAddToList;
  tk::TextBox TextAddName;
  tk::PictureBox PictureAddOK;
  tk::Frame FrameHideWindow;
  tk::Label LabelAddCancel;
  tk::Timer TimerFindPath;

  // The last accepted folder with a trailing "\" (one only: a drive root keeps its own).
  QString BrowseCurrentFolderSlash;
  // The find-program-path drag under way, if any.
  FindPathDrag FindPath;

  // "MessageXXUnsafeItem" for the attributes 2, 4, 8 and 128 exactly (a whole-value test, not a
  // bit test), else "".
  static QString ActAllowAttr(int attr);
  // "MessageXXUnsafeItem" for an extension (lower case, no dot) that must not be listed, else "".
  static QString ActAllowExt(const QString &ext);

  // Event handlers.
  void OptionBrowse_Click(int Index);
  void DriveWork_Change();
  void DirWork_Change();
  void FileWork_Click();
  void TextAddPath_Change();
  void TextAddPath_KeyPress(int &KeyAscii);
  void TextAddName_Change();
  void TextAddName_KeyPress(int &KeyAscii);
  void PictureAddOK_Click();
  void PictureAddOK_MouseDown();
  void PictureAddOK_MouseUp();
  void PictureSelectOK_Click();
  void PictureAddCancel_Click();
  void PictureAddCancel_KeyPress(int &KeyAscii);
  void PictureAddCancel_MouseDown();
  void PictureAddCancel_MouseUp();
  void LabelAddCancel_Click();
  void LabelAddCancel_MouseMove();
  void FrameHideWindow_MouseMove();
  // The find-program-path drag.
  void PictureFindPath_MouseDown();
  void TimerFindPath_Timer();
  void PictureFindPath_MouseUp();

  // Shows a folder in the three lists, or, when it no longer exists, its nearest existing parent,
  // else the program's folder. The folder handler runs when the shown folder changes.
  void ShowFolderOrNearest(const QString &folder);

protected:
  void Form_Load() override;
  // A close by the window manager is the close button: the pane closes through the pane switch
  // and the window stays loaded.
  void Form_QueryUnload(int &Cancel, int UnloadMode) override;

private:
  // The add action's steps; the click handler traps their failures.
  void AddItem();
  // The refusals of an item picked from the lists (Program, File, Folder): the key of the first,
  // or "". Fills in the drive type and the lower-case extension for the add.
  QString RefusalOfPickedItem(const QString &path, int &driveType, QString &ext);

  Program &p_;
  ProgramWindows &w_;
};
