#pragma once
// The Preferences page of the pane window (pane 4): the options, the command box's font size,
// the QuickLauncher's default group and the colour theme, with Save.
//
// Every choice acts on the running program at once; what is stored waits in the working copies
// (OptionBitsWork, OptionMainFontSizeWork, OptionQuickDefaultItemWork) until Save makes them the
// saved values, which the settings file receives at exit. The theme is no part of Save: it is
// stored at exit in any case.

#include "toolkit/toolkit.h"

struct Program;
struct ProgramWindows;

class PreferencesPage {
public:
  PreferencesPage(tk::Form &window, Program &p, ProgramWindows &windows);

  tk::PictureBox PictureTool;
  tk::Label LabelPref;
  tk::PictureBox PictureHideTool;

  // By OptionBit; box 1 (Show Add URL Box At Start) is hidden and disabled.
  tk::ControlArray<tk::CheckBox> CheckOptionMain;
  // Note 0: nothing waits for Save; note 1: changes wait for Save. They lie on one place.
  tk::ControlArray<tk::Frame> FrameOptionSave;
  tk::ControlArray<tk::Label> LabelOptionSave;

  tk::Frame FrameFont;
  tk::ControlArray<tk::OptionButton> RadioOptionFontSize; // 8, 10, 12
  tk::Frame FrameQuick;
  tk::ControlArray<tk::OptionButton> OptionQuickItem; // by ItemGroup, 5 None
  tk::Frame FrameTheme;
  tk::ControlArray<tk::OptionButton> OptionTheme; // by ThemeIndex
  tk::ControlArray<tk::Label> LabelColor;         // each theme's window colour

  tk::Line LineNoUse1; // the window's LineNoUse(1): the line above Save
  tk::Label LabelSavePref;
  tk::Image ImageOptionSave;

  // The working copies of the saved OptionBits, OptionMainFontSize and OptionQuickDefaultItem,
  // taken when the page is made: only this page's Save changes those, so they are still the
  // values start-up read.
  int OptionBitsWork = 0;
  int OptionMainFontSizeWork = 0;
  int OptionQuickDefaultItemWork = 0;
  // The Start With Windows box was clicked since the last Save (-1) or not (0).
  int RunAtStartChanged = 0;

  void CheckOptionMain_Click(int Index);
  void RadioOptionFontSize_Click(int Index);
  void OptionQuickItem_Click(int Index);
  void OptionTheme_Click(int Index);
  void ImageOptionSave_Click();
  void PictureHideTool_Click();

  // The page's first states from the live values; a step of the window's layout at load, with
  // ChangeByCode raised to keep the handlers from acting.
  void PreferencesInitPane();
  // Readies the page each time the pane opens: no note until something changes.
  void PreferencesPrepare();

private:
  void MakeChoice(tk::ControlArray<tk::OptionButton> &choices, int index, tk::Frame &frame,
                  int left, int top, int width, const QString &caption,
                  void (PreferencesPage::*click)(int));
  // Save is offered exactly when a working copy differs from its saved value.
  void ShowSaveState();
  void ShowNotes(bool note0, bool note1);

  Program &p_;
  ProgramWindows &w_;
};
