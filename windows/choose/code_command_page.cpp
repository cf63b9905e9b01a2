/*
 * Builds and runs the Code And Command page on its panel PictureCode. Two lists pick a command
 * code's first and second characters, and each pick shows that character's meaning. Once both are
 * chosen, the example box and the explanation show what ExplainCode returns for the two-character
 * code. Below, a red box holds four lists of predefined names with their codes, and the steps to
 * run a command. The constructor adds no entries; ChooseFillCodeLists fills the lists, and every
 * list and box drops typed keys.
 */
#include "windows/choose/code_command_page.h"

#include "core/program.h"
#include "windows/choose/button_faces.h"
#include "windows/program_windows.h"

#include <initializer_list>
#include <stdexcept>

namespace {

constexpr int TextHeight = 252;
constexpr int BoxHeight = 288;
constexpr double BoldPoints = 7.8;
constexpr double CodePoints = 10.8;
constexpr tk::Color DesignedRed = tk::RGB(255, 0, 0);

// The red box below the example: its corners, the divide between the names and the steps, and
// the rule above "That's it ?!!".
constexpr int BoxLeft = 0, BoxTop = 5160, BoxRight = 5040, BoxBottom = 8280;
// BoxDivide is the x of the vertical line between the names and the steps. RuleTop is the y of the
// short rule, 120 above the "That's it ?!!" text at 8040.
constexpr int BoxDivide = 2340, RuleTop = 7920;
// One line of LineNoUse: its array index and its two end points in PictureCode twips.
struct BoxLine {
  int index, x1, y1, x2, y2;
};
// The top, bottom, left and right edges of the box, then the divide, then the rule, which runs
// from the left edge to the divide only.
constexpr BoxLine BoxLines[] = {
    {0, BoxLeft, BoxTop, BoxRight, BoxTop},       {2, BoxLeft, BoxBottom, BoxRight, BoxBottom},
    {3, BoxLeft, BoxTop, BoxLeft, BoxBottom},     {4, BoxRight, BoxTop, BoxRight, BoxBottom},
    {5, BoxDivide, BoxTop, BoxDivide, BoxBottom}, {6, BoxLeft, RuleTop, BoxDivide, RuleTop}};

// The rows of the code's two characters: a caption above each list and its meaning's box.
constexpr int CharacterRowTop = 1920, CharacterRowHeight = 720;

// The rows of predefined names, each a caption, a code and a list below the caption.
constexpr int NameRowTop = 5520, NameRowHeight = 600, NameListWidth = 2184;

void Bold(tk::Control &control, double points) {
  control.setFontBold(true);
  control.setFontSize(points);
}

// Setting KeyAscii to 0 drops the key.
void DiscardTyping(int &KeyAscii) { KeyAscii = 0; }

} // namespace

// The fixed controls are made in the initializer list; the body loads the arrays' labels and
// lines. LabelNoCode holds the introduction at 0, the character rows' captions at 1 to 4, Example
// at 5, Predefined Names at 6, the name captions at 7 to 10 and the steps at 11 to 14.
// LabelNoCodeB holds the bold headings 0 to 2, and LabelCode the codes 0 to 3.
CodeCommandPage::CodeCommandPage(tk::Form &window, Program &p, ProgramWindows &windows)
    : PictureCode(window, 120, 120, 5160, 8412),
      LabelCaption(PictureCode, 120, 120, 4692, TextHeight),
      PictureHideCode(PictureCode, 4920, 120, 168, 170),
      ComboCode1st(PictureCode, 120, CharacterRowTop, 1332, BoxHeight),
      TextCode1st(PictureCode, 1680, CharacterRowTop, 3372, BoxHeight),
      ComboCode2nd(PictureCode, 120, CharacterRowTop + CharacterRowHeight, 1332, BoxHeight),
      TextCode2nd(PictureCode, 1680, CharacterRowTop + CharacterRowHeight, 3372, BoxHeight),
      TextCommand(PictureCode, 120, 3240, 4932, BoxHeight),
      LabelCommand(PictureCode, 120, 3600, 4932, 1452), p_(p), w_(windows) {
  PictureCode.setBorderStyle(0);
  LabelCaption.setCaption(QStringLiteral("CommandCode And Predefined Launch Name:"));
  LabelCaption.setBackStyle(0);
  Bold(LabelCaption, BoldPoints);
  PictureHideCode.setBorderStyle(0);
  // Pressed, the button shows the theme's star; released, its X. The click then closes the pane.
  WireStarXFaces(PictureHideCode, p_);
  PictureHideCode.Click = [this] { PictureHideCode_Click(); };

  MakeText(LabelNoCode, 0, 120, 360, 4812, 1212,
           QStringLiteral("A CommandCode and a Launch Name makes a Command. CommandCode has 2 "
                          "characters. In most cases 1st char identifies the type of the item "
                          "(File, Program etc.) and 2nd char identifies the type of the Launch "
                          "Name (short name, full path etc.). Launch Name identifies actual item "
                          "of the Command."));
  // Row 0 is the first character and row 1 the second; both Click handlers go through
  // CharacterChosen.
  MakeCharacterRow(0, ComboCode1st, TextCode1st);
  ComboCode1st.Click = [this] { ComboCode1st_Click(); };
  MakeCharacterRow(1, ComboCode2nd, TextCode2nd);
  ComboCode2nd.Click = [this] { ComboCode2nd_Click(); };
  MakeText(LabelNoCode, 5, 120, 3000, 1572, TextHeight, QStringLiteral("Example:"));
  TextCommand.setText(QStringLiteral("Command = Command Code + Launch Name"));
  TextCommand.setFontBold(true);

  MakeText(LabelNoCode, 6, 36, 5160, 2292, TextHeight, QStringLiteral("Predefined Names:"));
  MakeNameList(0, ComboNameATask, QStringLiteral("Additional Task:"), QStringLiteral("a."));
  MakeNameList(1, ComboNameCP, QStringLiteral("Control Panel :"), QStringLiteral("c."));
  MakeNameList(2, ComboNameDir, QStringLiteral("Special Folders :"), QStringLiteral("d."));
  MakeNameList(3, ComboNameEmail, QStringLiteral("Email :"), QStringLiteral("e."));
  MakeBoldText(2, 120, 8040, 2052, QStringLiteral("That's it ?!!"));

  MakeBoldText(0, 2520, 5160, 2532, QStringLiteral("How To Run A Command?"));
  MakeText(LabelNoCode, 11, 2520, 5400, 2412, 612,
           QStringLiteral("Type Command Code And Launch Name in the Main Textbox"));
  MakeText(LabelNoCode, 12, 2520, 6120, 2412, 612,
           QStringLiteral("No space in between Command Code and Launch Name"));
  MakeBoldText(1, 2520, 6960, 2412, QStringLiteral("Then?"));
  MakeText(LabelNoCode, 13, 2520, 7440, 2412, 492,
           QStringLiteral("Press \"Enter\" key on your Keyboard"));
  tk::Label &ohYeah =
      MakeText(LabelNoCode, 14, 2520, 8040, 2412, TextHeight, QStringLiteral("Oh, Yeah !!"));
  Bold(ohYeah, BoldPoints);
  ohYeah.setAlignment(tk::vbCenter);
  // The right half's texts and the explanation lie on their own ground, which the theme paints.
  for (const int i : {11, 12, 13, 14})
    LabelNoCode[i].setBackStyle(1);
  for (const int i : {0, 1})
    LabelNoCodeB[i].setBackStyle(1);

  for (const BoxLine &line : BoxLines)
    LineNoUse.Load(line.index, PictureCode, line.x1, line.y1, line.x2, line.y2)
        .setBorderColor(DesignedRed);

  // Every list and box of the page, so none of them takes typed text.
  for (tk::Control *typed : std::initializer_list<tk::Control *>{
           &ComboCode1st, &ComboCode2nd, &ComboNameATask, &ComboNameCP, &ComboNameDir,
           &ComboNameEmail, &TextCode1st, &TextCode2nd, &TextCommand})
    typed->KeyPress = DiscardTyping;
}

// Loads the label at index into the given array on PictureCode, with its caption and BackStyle 0.
// It returns the label so the caller can style it further, as the steps' labels are later switched
// to BackStyle 1.
tk::Label &CodeCommandPage::MakeText(tk::ControlArray<tk::Label> &texts, int index, int left,
                                     int top, int width, int height, const QString &caption) {
  tk::Label &label = texts.Load(index, PictureCode, left, top, width, height);
  label.setCaption(caption);
  label.setBackStyle(0);
  return label;
}

// Always loads into LabelNoCodeB, one line high, bold and centred.
tk::Label &CodeCommandPage::MakeBoldText(int index, int left, int top, int width,
                                         const QString &caption) {
  tk::Label &label = MakeText(LabelNoCodeB, index, left, top, width, TextHeight, caption);
  Bold(label, BoldPoints);
  label.setAlignment(tk::vbCenter);
  return label;
}

// Row 0 gets its list at 1920 and row 1 at 2640. Its caption label is 384 high and starts at top -
// 384 (1536 or 2256), so it ends where the list begins. The prompt reads "Select Char 1" or
// "Select Char 2", and the locked meaning box is written only by CharacterChosen.
void CodeCommandPage::MakeCharacterRow(int row, tk::ComboBox &list, tk::TextBox &meaning) {
  const int top = CharacterRowTop + CharacterRowHeight * row;
  const QString ordinal = QString::fromLatin1(row == 0 ? "1st" : "2nd");
  // Two lines of our font are a pixel taller than the designed 372 twips: the label grows upwards
  // by that pixel, so it still ends where its list begins.
  MakeText(LabelNoCode, 1 + 2 * row, 120, top - 384, 1452, 384,
           ordinal + QStringLiteral(" Character Of Code :"));
  MakeText(LabelNoCode, 2 + 2 * row, 1680, top - 240, 3372, TextHeight,
           QStringLiteral("What It Identifies Or Do"));
  list.setPrompt(QStringLiteral("Select Char %1").arg(row + 1));
  // Bold, so that a code character as slight as "." shows whole.
  Bold(list, BoldPoints);
  meaning.setLocked(true);
}

// Row r starts at 5520 + 600 r, giving 5520, 6120, 6720 and 7320, and its list sits 240 lower. The
// code label is 372 wide and starts at 120 + 2184 - 372 = 1932, so it ends at 2304 with the list,
// its bottom meets the list's top, and the list stops 36 short of the divide at 2340.
void CodeCommandPage::MakeNameList(int row, tk::ComboBox &list, const QString &caption,
                                   const QString &code) {
  const int top = NameRowTop + NameRowHeight * row;
  const int listTop = top + 240;
  MakeText(LabelNoCode, 7 + row, 120, top, 1692, TextHeight, caption);
  // The code ends where its list begins, above the list's right end. The list is wider than
  // designed, up to the red divide, so that the feedback address shows whole.
  tk::Label &codeText = MakeText(LabelCode, row, 120 + NameListWidth - 372, listTop - TextHeight,
                                 372, TextHeight, code);
  Bold(codeText, CodePoints);
  codeText.setAlignment(tk::vbRightJustify);
  list.Create(PictureCode, 120, listTop, NameListWidth, BoxHeight);
}

void CodeCommandPage::PictureHideCode_Click() { w_.Panes.CloseOpenPane(); }

void CodeCommandPage::ChooseFillCodeLists() {
  for (const QString &name : CompletionState::PanelName)
    ComboNameCP.AddItem(name);
  // Only the first feedback address is offered; .at throws when there is none.
  ComboNameEmail.AddItem(CompletionState::FeedbackMail.at(0));
  for (const QString &name : CompletionState::SpecialAppsName)
    ComboNameATask.AddItem(name);
  for (const CodeCharacter &second : Code2nd)
    ComboCode2nd.AddItem(QString::fromLatin1(second.character));
  for (const QString &name : CompletionState::SpecialFolderName)
    ComboNameDir.AddItem(name);
  for (const CodeCharacter &first : Code1st)
    ComboCode1st.AddItem(QString::fromLatin1(first.character));

  // The four name lists show their first entry. The two character lists stay unselected, so no
  // explanation shows before both are picked.
  for (tk::ComboBox *names : {&ComboNameCP, &ComboNameDir, &ComboNameATask, &ComboNameEmail})
    names->setListIndex(0);
  LabelCommand.setCaption(
      QStringLiteral("Select 1st and 2nd char. of Command Code in the above Combo boxes, view an "
                     "example Command in the Example Textbox above and an explanation of the "
                     "Command here.\r\n\r\nTo start with, please select \"a\" as first Char and a "
                     "\".\" (dot) as second Char of Code."));
}

// The second list is passed as the other, so the explanation waits until it too has a choice.
void CodeCommandPage::ComboCode1st_Click() {
  CharacterChosen(ComboCode1st, Code1st, TextCode1st, ComboCode2nd);
}

void CodeCommandPage::ComboCode2nd_Click() {
  CharacterChosen(ComboCode2nd, Code2nd, TextCode2nd, ComboCode1st);
}

// Ignored while StartingUp is not 0. The chosen row indexes the table; with no choice, ListIndex
// -1 becomes a huge size_t and throws. Once the other list also has a choice, the code is the two
// lists' texts joined, so "a" and "." give "a.".
void CodeCommandPage::CharacterChosen(const tk::ComboBox &chosen,
                                      std::span<const CodeCharacter> characters,
                                      tk::TextBox &meaning, const tk::ComboBox &other) {
  if (p_.start.StartingUp != 0)
    return;
  const auto row = static_cast<std::size_t>(chosen.ListIndex());
  if (row >= characters.size())
    throw std::out_of_range("no character chosen");
  meaning.setText(QString::fromLatin1(characters[row].meaning));
  if (other.ListIndex() != -1)
    ChooseExplainCode(ComboCode1st.Text() + ComboCode2nd.Text());
}

// ExplainCode supplies the example for the command box and the explanation for the label below it.
void CodeCommandPage::ChooseExplainCode(const QString &code) {
  const CodeExplanation shown = ExplainCode(code);
  TextCommand.setText(shown.example);
  LabelCommand.setCaption(shown.explanation);
}
