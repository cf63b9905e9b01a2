#pragma once
// The Launch List page of the pane window (pane 2): the entries of one group at a time, to open,
// rename, remove, or delete all, the last two after an "Are You Sure?" question. The page also
// holds the merged launch lists, one name list and one path list per group, which follow the
// program's lists entry by entry and follow each other's selection.
//
// Every change is made in the lists only; the lists reach their files at exit.

#include "core/state/lists.h"
#include "toolkit/toolkit.h"

#include <array>

class ObservedList;
struct Program;
struct ProgramWindows;

class LaunchListPage {
public:
  LaunchListPage(tk::Form &window, Program &p, ProgramWindows &windows);

  tk::PictureBox PictureList;
  tk::Label LabelListCap;
  tk::Label LabelEmptyList;
  tk::PictureBox PictureHideList;

  // The group menu: one row per group.
  tk::Frame FrameGroupMenu;
  tk::ControlArray<tk::Image> ImageShowList; // by ItemGroup, the group buttons
  tk::ControlArray<tk::Label> LabelItemName;
  tk::ControlArray<tk::Label> LabelListTotalA;
  tk::ControlArray<tk::Label> LabelUSBInfo;  // File, Folder, Program
  tk::ControlArray<tk::Label> LabelUSBTotal; // File, Folder, Program: on the program's drive

  // The group pages, all at one place, by ItemGroup.
  tk::ControlArray<tk::PictureBox> PictureGroupList;
  tk::ControlArray<tk::Label> LabelListTotalB;
  tk::ControlArray<tk::Label> LabelListItemNum;
  tk::ControlArray<tk::ComboBox> ComboListItemName; // sorted names
  tk::ControlArray<tk::Image> ImageListOpen;
  tk::ControlArray<tk::Label> LabelListOpen;
  tk::ControlArray<tk::Image> ImageListRename;
  tk::ControlArray<tk::Frame> FrameListRename;
  tk::ControlArray<tk::TextBox> TextListRename;
  tk::ControlArray<tk::Image> ImageListCancelRename;
  tk::ControlArray<tk::Label> LabelListRenCancel;
  tk::ControlArray<tk::Image> ImageListOKRename;
  tk::ControlArray<tk::ComboBox> ComboListItemPath; // the paths, in the names' order
  tk::ControlArray<tk::Image> ImageListRemove;
  tk::ControlArray<tk::Image> ImageListClear;

  // The lower area: a picture, or the question with its two answers.
  tk::Frame FrameConfirmClearListA;
  tk::Image ImagePicture;
  tk::Frame FrameConfirmClearListB;
  tk::Label LabelConfirmClearListA;
  tk::Label LabelConfirmClearListB;
  tk::Image ImageConfirmClearList; // "Yes"
  tk::Image ImageCancelClearList;  // "No"

  // The fixed texts: row captions, field names, button captions.
  tk::ControlArray<tk::Label> LabelNoList;

  // The group whose page shows.
  int ShownGroup = 0;
  // The kind of the last question asked: 0 remove the selected entry, 1 delete all.
  int PendingListAction = 0;
  // Per group, a removal or a delete-all question is open (-1) or not (0).
  std::array<int, GroupCount> RemovePending{};
  std::array<int, GroupCount> ClearPending{};

  void ImageShowList_Click(int Index);
  void ComboListItemName_Click(int Index);
  void ComboListItemPath_Click(int Index);
  void ComboListItemName_KeyPress(int Index, int &KeyAscii);
  void ComboListItemPath_KeyPress(int Index, int &KeyAscii);
  void ImageListOpen_Click(int Index);
  void ImageListRename_Click(int Index);
  void ImageListCancelRename_Click(int Index);
  void ImageListOKRename_Click(int Index);
  void TextListRename_Change(int Index);
  void TextListRename_KeyPress(int Index, int &KeyAscii);
  void ImageListRemove_Click(int Index);
  void ImageListClear_Click(int Index);
  void ImageConfirmClearList_Click();
  void ImageCancelClearList_Click();
  void PictureHideList_Click();

  // The page's layout; a step of the window's layout at load.
  void LaunchListInitPane();
  // Readies the page each time the pane opens: the first entry of every group selected, the
  // totals, the buttons by each group's count, and the first group with entries shown.
  void LaunchListPrepare();

private:
  // The entry a removal question named, so that "Yes" removes exactly that one.
  struct AskedItem {
    QString name;
    QString path;
  };

  void MakeGroupMenuRow(int g, int top);
  void MakeGroupPage(int g);
  void MakeRoundButton(tk::ControlArray<tk::Image> &buttons, int g, tk::Container &parent, int left,
                       int top, int colour, void (LaunchListPage::*click)(int));
  // A list of group g that mirrors the program's list items.
  void MakeItemList(tk::ControlArray<tk::ComboBox> &lists, int g, tk::Container &page, int top,
                    int width, ObservedList &items, void (LaunchListPage::*click)(int),
                    void (LaunchListPage::*keyPress)(int, int &));
  tk::Label &MakeFixedText(tk::Container &parent, int left, int top, int width,
                           const QString &caption);
  // After every change of group g's entries: totals, the "Showing" and "Open:" lines, buttons.
  void RefreshGroupPage(int g);
  // The "Showing" and "Open:" lines of the entry selected in the name list; empty without one.
  void ShowSelectedEntry(int g);
  // Open, Rename, Remove and Delete All of group g, enabled and faced by its count and questions.
  void ShowButtonStates(int g);
  void ShowNoQuestion();
  void RemoveAskedItem(int g);
  void RemoveAllOfGroup(int g);
  // Shows the question frame for a press that asks, the lower area for one that acts, and
  // inverts the press's flag; true when the press asks.
  bool TurnQuestion(int &pending);
  // The QuickLauncher's button of an emptied group: disabled, showing the theme's star.
  void DisableQuickChoice(int g);
  int Count(int g) const;

  Program &p_;
  ProgramWindows &w_;
  std::array<AskedItem, GroupCount> removeAsked_;
  int fixedTexts_ = 0; // LabelNoList members made so far
};
