#pragma once
// The Code And Command page of the pane window (pane 3): what each command code means, with an
// example, and the predefined launch names. Its lists are filled once, when the window loads, and
// never change; nothing on the page runs a command, and its lists and boxes take no typing. The
// chosen characters and the example stay while the pane is closed and opened again.

#include "toolkit/toolkit.h"
#include "windows/choose/command_code_guide.h"

#include <span>

struct Program;
struct ProgramWindows;

class CodeCommandPage {
public:
  CodeCommandPage(tk::Form &window, Program &p, ProgramWindows &windows);

  tk::PictureBox PictureCode;
  tk::Label LabelCaption;
  tk::PictureBox PictureHideCode;

  // The two characters of a code, each with its meaning.
  tk::ComboBox ComboCode1st;
  tk::TextBox TextCode1st;
  tk::ComboBox ComboCode2nd;
  tk::TextBox TextCode2nd;
  // The example command of the chosen pair, and its explanation.
  tk::TextBox TextCommand;
  tk::Label LabelCommand;

  // The predefined names of the "a.", "c.", "d." and "e." codes.
  tk::ComboBox ComboNameATask;
  tk::ComboBox ComboNameCP;
  tk::ComboBox ComboNameDir;
  tk::ComboBox ComboNameEmail;

  // The fixed texts: plain (0 to 14), bold (0 to 2), and the four codes beside the name lists.
  tk::ControlArray<tk::Label> LabelNoCode;
  tk::ControlArray<tk::Label> LabelNoCodeB;
  tk::ControlArray<tk::Label> LabelCode;
  // The red box around the names and the "How To Run" steps: members 0 and 2 to 6 (the window's
  // member 1 is the Preferences page's line above Save).
  tk::ControlArray<tk::Line> LineNoUse;

  void ComboCode1st_Click();
  void ComboCode2nd_Click();
  void PictureHideCode_Click();

  // Fills the page's lists; a step of the window's layout at load.
  void ChooseFillCodeLists();
  // Shows the example and the explanation of a two-character code.
  void ChooseExplainCode(const QString &code);

private:
  tk::Label &MakeText(tk::ControlArray<tk::Label> &texts, int index, int left, int top, int width,
                      int height, const QString &caption);
  tk::Label &MakeBoldText(int index, int left, int top, int width, const QString &caption);
  // Row 0 the first character, row 1 the second: the captions, the list's prompt, the locked box.
  void MakeCharacterRow(int row, tk::ComboBox &list, tk::TextBox &meaning);
  void MakeNameList(int row, tk::ComboBox &list, const QString &caption, const QString &code);
  // Shows the meaning of the character chosen in one code list, and explains the pair once the
  // other list has a choice too. Nothing changes while the program starts.
  void CharacterChosen(const tk::ComboBox &chosen, std::span<const CodeCharacter> characters,
                       tk::TextBox &meaning, const tk::ComboBox &other);

  Program &p_;
  ProgramWindows &w_;
};
