// The Launch List pane's two-step questions as a state machine: sequences of presses (Remove,
// Delete All, Yes, No, a group, picking an entry, closing and reopening the pane, renaming) and
// what they leave: the question, the two lower frames, the buttons with their faces, the merged
// list and its storage pair, and the totals.

#include "tests/windows/choose/launch_list_fixture.h"
#include "windows/choose/frm_choose.h"
#include "windows/quick/frm_quick.h"

#include <ostream>
#include <string>
#include <vector>

namespace {

// The default expected Program list, in the sorted order the pane shows. The constructor adds the
// programs in a different order.
const QStringList AllPrograms{"Calc", "Editor", "Zip"};

// A row names only what differs from the Program page left as it was: no question, every button
// enabled and all three programs kept.
struct PressCase {
  // Printed by the operator below and used as the test's name when the suite is instantiated.
  const char *name;
  // Each string is one press understood by Press, for example "remove", "group:0" or "pick:2".
  std::vector<std::string> presses;
  // After the presses: the page shown, the question ("" none) and, with a delete-all question,
  // its group line.
  int shown = GroupProgram;
  const char *question = "";
  const char *groupLine = "";
  // Open, Rename, Remove and Delete All of the shown page: 'o' enabled, '.' disabled; for Rename,
  // 'g' enabled with its frame open.
  const char *buttons = "oooo";
  // The Program group: merged names, stored names and its "Added" total.
  QStringList programs = AllPrograms;
  // Compared with LabelListTotalA as it stands and with the end of LabelListTotalB's caption.
  const char *total = "3";
};

// Lets gtest print a failing row by its name instead of its bytes.
std::ostream &operator<<(std::ostream &out, const PressCase &c) { return out << c.name; }

class Questions : public LaunchListTest, public ::testing::WithParamInterface<PressCase> {
protected:
  // Calc, Editor and Zip sort in that order, so Calc is selected when the pane opens. That is why
  // a bare "remove" asks about Calc. The File and Email entries give "group:0" and the other
  // groups something to show.
  Questions() {
    List(GroupProgram, "Zip", "C:\\Tools\\zip.exe");
    List(GroupProgram, "Calc", "C:\\Tools\\calc.exe");
    List(GroupProgram, "Editor", "C:\\Tools\\edit.exe");
    List(GroupFile, "Notes", "C:\\Docs\\notes.txt");
    List(GroupEmail, "Ann", "ann@example.org");
    OpenPane();
  }

  void Press(const std::string &press) {
    // The group is read before the press, so Remove, Delete All and Rename act on the page shown
    // when the press is made.
    const int g = c().ShownGroup;
    // For a press with no colon, find gives npos, and npos + 1 wraps to 0, so arg is the whole
    // string. It is only used by the prefixed presses.
    const std::string arg = press.substr(press.find(':') + 1);
    if (press == "remove")
      tk::test::Click(c().ImageListRemove[g]);
    else if (press == "clear")
      tk::test::Click(c().ImageListClear[g]);
    else if (press == "yes")
      tk::test::Click(c().ImageConfirmClearList);
    else if (press == "no")
      tk::test::Click(c().ImageCancelClearList);
    else if (press.starts_with("group:"))
      tk::test::Click(c().ImageShowList[std::stoi(arg)]);
    else if (press.starts_with("pick:"))
      c().ComboListItemName[g].setListIndex(std::stoi(arg));
    else if (press == "reopen") {
      // Closing and reopening the pane keeps any pending question. The table rows show it
      // surviving and being answered after the reopen.
      ClosePane();
      Reopen();
    } else if (press == "renameframe") {
      // Only opens the rename frame, so its effect on a pending question can be checked without
      // renaming anything.
      tk::test::Click(c().ImageListRename[g]);
    } else if (press.starts_with("rename:")) {
      // Renames the selected entry through the frame's box and OK button, for example
      // "rename:Abacus" types Abacus.
      tk::test::Click(c().ImageListRename[g]);
      tk::test::Type(c().TextListRename[g], QString::fromStdString(arg));
      tk::test::Click(c().ImageListOKRename[g]);
    } else
      FAIL() << "no such press " << press;
  }

  // A button shows its colour's face while enabled and the disabled face while not.
  void ExpectButton(tk::Image &button, char expected, int colour, const char *what) {
    // Names the button in any failure raised by the checks below.
    SCOPED_TRACE(what);
    EXPECT_EQ(button.Enabled(), expected == 'o');
    // The expected face follows the actual enabled state, so a wrong enabled state fails once, in
    // the check above, and not a second time here.
    EXPECT_EQ(button.Picture(), button.Enabled() ? Mid(colour) : p.theme.PicMidDisabled);
  }
};

// Runs one row's presses in order, then checks everything the row states or leaves at its default.
TEST_P(Questions, LeaveTheQuestionButtonsListsAndTotals) {
  const PressCase &k = GetParam();
  for (const std::string &press : k.presses)
    Press(press);

  // Read again after the presses, because a "group:" press changes the page shown.
  const int g = c().ShownGroup;
  EXPECT_EQ(g, k.shown);
  const bool asking = QString(k.question) != "";
  // The two lower frames swap: B carries a pending question and A shows otherwise.
  EXPECT_EQ(c().FrameConfirmClearListB.Visible(), asking);
  EXPECT_EQ(c().FrameConfirmClearListA.Visible(), !asking);
  if (asking) {
    EXPECT_EQ(c().LabelConfirmClearListA.Caption(), k.question);
    // Only a Delete All question shows the second label, and it holds the group's name.
    EXPECT_EQ(c().LabelConfirmClearListB.Visible(), QString(k.groupLine) != "");
    if (c().LabelConfirmClearListB.Visible()) {
      EXPECT_EQ(c().LabelConfirmClearListB.Caption(), k.groupLine);
    }
  }
  ExpectButton(c().ImageListOpen[g], k.buttons[0], ButtonNeutral, "Open");
  // A 'g' means the rename frame is open, so Rename must be enabled and show the green face.
  const bool renaming = k.buttons[1] == 'g';
  EXPECT_EQ(c().FrameListRename[g].Visible(), renaming);
  ExpectButton(c().ImageListRename[g], renaming ? 'o' : k.buttons[1],
               renaming ? ButtonGreen : ButtonNeutral, "Rename");
  ExpectButton(c().ImageListRemove[g], k.buttons[2], ButtonNeutral, "Remove");
  ExpectButton(c().ImageListClear[g], k.buttons[3], ButtonRed, "Delete All");

  // The Program group is checked even when another page is shown. The merged list, the name combo,
  // the stored pair and the path combo's count must all agree.
  EXPECT_EQ(Merged(GroupProgram), k.programs);
  EXPECT_EQ(Shown(c().ComboListItemName[GroupProgram]), k.programs);
  EXPECT_EQ(Stored(GroupProgram), k.programs);
  EXPECT_EQ(c().ComboListItemPath[GroupProgram].ListCount(), k.programs.size());
  EXPECT_EQ(c().LabelListTotalA[GroupProgram].Caption(), k.total);
  EXPECT_EQ(c().LabelListTotalB[GroupProgram].Caption(),
            QString("Program Added To Launch List: ") + k.total);
  // No row touches the File group, so its entry must survive each sequence.
  EXPECT_EQ(Merged(GroupFile), QStringList{"Notes"});
  // None of these sequences may raise a message box.
  EXPECT_TRUE(messages.shown.empty());
}

const char *const AskCalc = "Remove \"Calc\" From Launch List?";
// Only the start of the Delete All question; the group name shows on the second label as
// "Program?".
const char *const AskAll = "Really Want To Remove From Launch List All ";

// Worked trace for "YesRemovesTheEntryAskedAboutNotTheOneSelectedSince": pick:2 selects Zip,
// remove asks about Zip, pick:0 selects Calc, and yes still removes Zip, leaving Calc and Editor.
// For the two "Afresh" rows: group:0 asks about Notes on the File page, and reopen shows the
// Program page. The first yes then asks about Calc instead of removing anything, and only a second
// yes removes Calc.
const PressCase kPressCases[] = {
    {.name = "RemoveAsksAboutTheSelectedEntry",
     .presses = {"remove"},
     .question = AskCalc,
     .buttons = "oo.o"},
    {.name = "YesRemovesIt",
     .presses = {"remove", "yes"},
     .programs = {"Editor", "Zip"},
     .total = "2"},
    {.name = "NoKeepsIt", .presses = {"remove", "no"}},
    {.name = "DeleteAllAsksAboutTheGroup",
     .presses = {"clear"},
     .question = AskAll,
     .groupLine = "Program?",
     .buttons = "ooo."},
    {.name = "YesDeletesAllAndOnlyDeleteAllStaysEnabled",
     .presses = {"clear", "yes"},
     .buttons = "...o",
     .programs = {},
     .total = "0"},
    {.name = "DeleteAllReplacesARemoval",
     .presses = {"remove", "clear"},
     .question = AskAll,
     .groupLine = "Program?",
     .buttons = "ooo."},
    {.name = "AndYesThenDeletesAll",
     .presses = {"remove", "clear", "yes"},
     .buttons = "...o",
     .programs = {},
     .total = "0"},
    {.name = "ARemovalReplacesDeleteAll",
     .presses = {"clear", "remove", "yes"},
     .programs = {"Editor", "Zip"},
     .total = "2"},
    {.name = "AGroupDropsTheQuestion", .presses = {"remove", "group:0"}, .shown = GroupFile},
    {.name = "AndComingBackAsksNothing", .presses = {"remove", "group:0", "group:2"}},
    {.name = "YesRemovesTheEntryAskedAboutNotTheOneSelectedSince",
     .presses = {"pick:2", "remove", "pick:0", "yes"},
     .programs = {"Calc", "Editor"},
     .total = "2"},
    {.name = "TheQuestionOutlivesClosingThePane",
     .presses = {"remove", "reopen"},
     .question = AskCalc,
     .buttons = "oo.o"},
    {.name = "AndYesThenStillRemovesTheEntryAskedAbout",
     .presses = {"pick:1", "remove", "reopen", "yes"},
     .programs = {"Calc", "Zip"},
     .total = "2"},
    {.name = "AnEntryRenamedSinceTheQuestionIsNotRemoved",
     .presses = {"remove", "rename:Abacus", "yes"},
     .programs = {"Abacus", "Editor", "Zip"}},
    {.name = "AQuestionFromAnotherPageIsAskedAfreshForTheShownPageByYes",
     .presses = {"group:0", "remove", "reopen", "yes"},
     .question = AskCalc,
     .buttons = "oo.o"},
    {.name = "AndYesThenRemovesTheEntryAskedAboutAfresh",
     .presses = {"group:0", "remove", "reopen", "yes", "yes"},
     .programs = {"Editor", "Zip"},
     .total = "2"},
    {.name = "OpeningTheRenameFrameDropsADeleteAllQuestion",
     .presses = {"clear", "renameframe"},
     .buttons = "ogoo"},
    {.name = "OpeningTheRenameFrameDropsARemovalQuestion",
     .presses = {"remove", "renameframe"},
     .buttons = "ogoo"},
    {.name = "DeleteAllClosesTheRenameFrame",
     .presses = {"renameframe", "clear"},
     .question = AskAll,
     .groupLine = "Program?",
     .buttons = "ooo."},
    {.name = "RemoveClosesTheRenameFrame",
     .presses = {"renameframe", "remove"},
     .question = AskCalc,
     .buttons = "oo.o"},
    {.name = "RemovingTheLastEntryDisablesOpenRenameAndRemove",
     .presses = {"remove", "yes", "remove", "yes", "remove", "yes"},
     .buttons = "...o",
     .programs = {},
     .total = "0"},
    {.name = "ARemovePressOnAnEmptiedPageDoesNothing",
     .presses = {"clear", "yes", "remove"},
     .buttons = "...o",
     .programs = {},
     .total = "0"},
    {.name = "ADeleteAllPressOnAnEmptiedPageAsksNothing",
     .presses = {"clear", "yes", "clear"},
     .buttons = "...o",
     .programs = {},
     .total = "0"}};

// Each instance is named from its row's name, so every row must have a unique name that is a valid
// test name.
INSTANTIATE_TEST_SUITE_P(LaunchList, Questions, ::testing::ValuesIn(kPressCases),
                         [](const ::testing::TestParamInfo<PressCase> &param) {
                           return std::string(param.param.name);
                         });

// Companion to the "Afresh" row: the yes that re-asks must not remove Notes, the entry first asked
// about, from the File group's merged list or its stored pair.
TEST_F(Questions, AQuestionFromAnotherPageKeepsItsEntry) {
  for (const char *press : {"group:0", "remove", "reopen", "yes"})
    Press(press);
  EXPECT_EQ(Merged(GroupFile), QStringList{"Notes"});
  EXPECT_EQ(Stored(GroupFile), QStringList{"Notes"});
}

TEST_F(Questions, AnEmptiedGroupShowsZeroAndEmptyLinesAndItsQuickLauncherButtonTheStar) {
  for (const char *press : {"clear", "yes"})
    Press(press);
  // After Delete All, the item number is blanked and hidden and the Open line is blanked, while
  // the group's picture stays visible.
  EXPECT_EQ(c().LabelListItemNum[GroupProgram].Caption(), "");
  EXPECT_FALSE(c().LabelListItemNum[GroupProgram].Visible());
  EXPECT_EQ(c().LabelListOpen[GroupProgram].Caption(), "");
  EXPECT_TRUE(c().PictureGroupList[GroupProgram].Visible());
  // The quick launcher's button for the emptied group is disabled and shows the star, while a
  // group that still has entries keeps its button enabled.
  EXPECT_FALSE(w.Quick().ImageQuickChoice[GroupProgram].Enabled());
  EXPECT_EQ(w.Quick().ImageQuickChoice[GroupProgram].Picture(), frmBut::ImageMStar(0));
  EXPECT_TRUE(w.Quick().ImageQuickChoice[GroupFile].Enabled());

  // Choosing another group then disables the emptied group's button.
  Press("group:0");
  // The emptied group's own page button is only disabled once another group is chosen; the chosen
  // group's button turns green.
  EXPECT_FALSE(c().ImageShowList[GroupProgram].Enabled());
  EXPECT_EQ(c().ImageShowList[GroupProgram].Picture(), p.theme.PicMidDisabled);
  EXPECT_EQ(c().ImageShowList[GroupFile].Picture(), Mid(ButtonGreen));
}

TEST_F(Questions, ARemovalSelectsTheFirstEntryAndShowsItsLines) {
  // pick:1 selects Editor, so its removal leaves Calc and Zip, and the selection moves to index 0,
  // Calc.
  for (const char *press : {"pick:1", "remove", "yes"})
    Press(press);
  EXPECT_EQ(c().ComboListItemName[GroupProgram].ListIndex(), 0);
  EXPECT_EQ(c().ComboListItemPath[GroupProgram].Text(), "C:\\Tools\\calc.exe");
  EXPECT_EQ(c().LabelListItemNum[GroupProgram].Caption(), "Showing Program # 1");
  EXPECT_EQ(c().LabelListOpen[GroupProgram].Caption(), "Open: Calc");

  // The selected first entry itself removed: the next one is shown, not the removed one's lines.
  for (const char *press : {"remove", "yes"})
    Press(press);
  // Calc was selected and is removed, so Zip becomes first and its Open line and path are shown.
  EXPECT_EQ(c().LabelListOpen[GroupProgram].Caption(), "Open: Zip");
  EXPECT_EQ(c().ComboListItemPath[GroupProgram].Text(), "C:\\Tools\\zip.exe");
}

TEST_F(Questions, RemovingAndDeletingWriteNoFile) {
  // Clears earlier calls so that only writes caused by these presses are counted.
  fake.fs.calls.clear();
  for (const char *press : {"remove", "yes", "clear", "yes"})
    Press(press);
  EXPECT_TRUE(fake.fs.PathsOf("WriteFile").empty());
}

} // namespace
