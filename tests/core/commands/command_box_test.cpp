/*
 * Types runs of keys into a real command box and checks what completion and the key handlers leave
 * behind. Each table case types its keys in the CommandTest fixture, whose launch lists and
 * three-member program family supply the matches. It then compares the text, the selection, the
 * recorded list, family and feedback indexes, the launches and the main bar's other calls. The
 * separate tests cover a write by the program, case folding with non-Latin letters, a family table
 * whose last index is too large, and the start-up defaults.
 */
#include "core/build_settings.h"
#include "tests/core/commands/command_fixture.h"
#include "tests/support/qt_printers.h"
#include "tests/support/toolkit_driver.h"

#include <gtest/gtest.h>

namespace {

// One run of keystrokes in the command box ("\b" is Backspace, "\r" Enter, "\x1b" Escape) and
// what it leaves: the text, the selection, the three recorded indexes, the launches and what the
// main bar was asked besides writing the box.
struct Keystrokes {
  const char *what;
  QString keys;
  // Sends a double click after the last key, on top of whatever the keys left.
  bool doubleClickAfter = false;
  // The pane open before typing; -1 means none. With a pane open, Escape is expected to close it
  // through PictureMenu_Click with this index.
  int openPane = -1;
  // The bar width before typing. Enter on an empty box narrows only from the web width (see the
  // cases near the end of the table).
  int mainWidth = MainBarWidthNormal;
  QString text;
  int selStart = -1; // -1: where the caret stands is the text box's own business
  int selLength = 0;
  // The expected MatchedListIndex within the sorted group, with -1 for no match. "Notepad" sorts
  // before "notes" because 'p' comes before 's', so their indexes are 0 and 1.
  int list = -1;
  // The family is Pexolar 0, Brindle 1 and Pexmark 2, as the fixture adds them.
  int family = -1;
  int feedback = -1;
  // In the "op target" form that the fixture's Launches() builds.
  QStringList launches = {};
  // Calls to the bar other than WriteTextMain, which the test filters out.
  QStringList barCalls = {};
  int mainWidthAfter = MainBarWidthNormal;
};

// Names each instance in gtest output by its description alone.
void PrintTo(const Keystrokes &c, std::ostream *out) { *out << c.what; }

// The completion case types "e.f", so 3 characters stand before the selection. Only the address's
// first letter was typed, so the selected tail is the address length minus 1.
const QString Feedback = BuildSettings::FeedbackMail;

// Worked example: "p-no" completes to "p-Notepad". The caret stands after the 4 typed characters,
// and the tail "tepad" (5 characters) is selected. Typing "x" next replaces that tail, which is
// why the unmatched case leaves "p-Nox" with the completed capital N. "k.br" is 4 characters and
// completes nothing, while "k.bri" reaches the 5 the family needs. "k.pex" skips Pexolar (index 0)
// and lands on Pexmark (index 2).
const Keystrokes kKeystrokes[] = {
    {.what = "a program name completes and its tail is selected",
     .keys = "p-no",
     .text = "p-Notepad",
     .selStart = 4,
     .selLength = 5,
     .list = 0},
    {.what = "the code keeps the case typed",
     .keys = "P-no",
     .text = "P-Notepad",
     .selStart = 4,
     .selLength = 5,
     .list = 0},
    {.what = "the next letter replaces the selection and completes anew",
     .keys = "p-not",
     .text = "p-Notepad",
     .selStart = 5,
     .selLength = 4,
     .list = 0},
    {.what = "the first name in sorted order wins",
     .keys = "p-note",
     .text = "p-Notepad",
     .selStart = 6,
     .selLength = 3,
     .list = 0},
    {.what = "a name typed in full in another case takes the stored case",
     .keys = "p-NOTEPAD",
     .text = "p-Notepad",
     .selStart = 9,
     .list = 0},
    {.what = "typing goes on after a name completed in full",
     .keys = "p-NOTEPAD2",
     .text = "p-Notepad2",
     .selStart = 10},
    {.what = "a name only a later entry matches", .keys = "p-notes", .text = "p-notes", .list = 1},
    {.what = "a letter that matches nothing keeps the text as it stands",
     .keys = "p-nox",
     .text = "p-Nox"},
    {.what = "the File list",
     .keys = "f-r",
     .text = "f-Report",
     .selStart = 3,
     .selLength = 5,
     .list = 0},
    {.what = "the Folder list",
     .keys = "D-m",
     .text = "D-Music",
     .selStart = 3,
     .selLength = 4,
     .list = 0},
    {.what = "the Email list",
     .keys = "e-M",
     .text = "e-Mum",
     .selStart = 3,
     .selLength = 2,
     .list = 0},
    {.what = "an empty list completes nothing", .keys = "w-x", .text = "w-x"},
    {.what = "two characters complete nothing", .keys = "p-", .text = "p-"},
    {.what = "a Control Panel name",
     .keys = "c.mo",
     .text = "c.Mouse",
     .selStart = 4,
     .selLength = 3},
    {.what = "an applet that completion does not offer",
     .keys = "c.keyboard",
     .text = "c.keyboard"},
    {.what = "a special folder",
     .keys = "d.FAV",
     .text = "d.Favorites",
     .selStart = 5,
     .selLength = 6},
    {.what = "a task", .keys = "a.he", .text = "a.Help", .selStart = 4, .selLength = 2},
    {.what = "the feedback address",
     .keys = "e.f",
     .text = "e." + Feedback,
     .selStart = 3,
     .selLength = static_cast<int>(Feedback.size()) - 1,
     .feedback = 0},
    {.what = "a program of the family",
     .keys = "k.bri",
     .text = "k.Brindle",
     .selStart = 5,
     .selLength = 4,
     .family = 1},
    {.what = "the family needs five characters", .keys = "k.br", .text = "k.br"},
    {.what = "this program's own entry is never offered",
     .keys = "k.pex",
     .text = "k.Pexmark",
     .selStart = 5,
     .selLength = 4,
     .family = 2},
    {.what = "this program's own entry is never offered, in full",
     .keys = "k.pexolar",
     .text = "k.Pexolar"},
    {.what = "Backspace leaves the shortened text uncompleted",
     .keys = "p-no\b",
     .text = "p-No",
     .selStart = 4},
    {.what = "Backspace then a letter completes again",
     .keys = "p-no\bt",
     .text = "p-Notepad",
     .selStart = 5,
     .selLength = 4,
     .list = 0},
    {.what = "a text ending in -- empties the box", .keys = "p-no--", .text = ""},
    {.what = "-- alone empties the box", .keys = "--", .text = ""},
    {.what = "Enter runs the completed name and empties the box",
     .keys = "p-no\r",
     .text = "",
     .list = 0,
     .launches = {"ShellOpen C:\\Windows\\notepad.exe"}},
    {.what = "Enter after Backspace runs nothing", .keys = "p-no\b\r", .text = "p-No"},
    {.what = "Enter on two characters runs nothing", .keys = "p-\r", .text = "p-"},
    {.what = "Enter runs the family program",
     .keys = "k.bri\r",
     .text = "",
     .family = 1,
     .launches = {"ShellOpen D:\\Brindle\\Brindle.exe"}},
    {.what = "Enter mails the maker",
     .keys = "e.f\r",
     .text = "",
     .feedback = 0,
     .launches = {"ShellOpen mailto:" + Feedback + "?subject=Pexolar - Found Bug"}},
    {.what = "Escape empties the box", .keys = "p-no\x1b", .text = "", .list = 0},
    {.what = "Escape also closes the open pane",
     .keys = "p-no\x1b",
     .openPane = 4,
     .text = "",
     .list = 0,
     .barCalls = {"PictureMenu_Click(4)"}},
    {.what = "Escape on an empty box with a pane open",
     .keys = "\x1b",
     .openPane = 0,
     .text = "",
     .barCalls = {"PictureMenu_Click(0)"}},
    {.what = "Enter on an empty box narrows the bar from its web width",
     .keys = "\r",
     .mainWidth = MainBarWidthWeb,
     .text = "",
     .barCalls = {QStringLiteral("SetMainBarWidth(%1)").arg(MainBarWidthNormal)}},
    {.what = "Enter on an empty box at normal width does nothing", .keys = "\r", .text = ""},
    {.what = "Enter on an empty stub does nothing",
     .keys = "\r",
     .mainWidth = MainBarWidthMinimized,
     .text = "",
     .mainWidthAfter = MainBarWidthMinimized},
    {.what = "a double click empties the box",
     .keys = "p-no",
     .doubleClickAfter = true,
     .text = "",
     .list = 0},
};

// Joins the fixture to the table so that each entry runs as its own test.
class KeystrokeTable : public CommandTest, public ::testing::WithParamInterface<Keystrokes> {};

TEST_P(KeystrokeTable, GivesTextSelectionIndexesAndLaunches) {
  const Keystrokes &c = GetParam();
  // Both are set before typing because Escape and Enter read them while the keys are handled.
  p.windows.OpenPaneIndex = c.openPane;
  p.windows.MainWidth = c.mainWidth;

  // The keys go through the toolkit test driver into TextMain, so the Change, KeyPress and
  // DblClick handlers wired in the fixture all run.
  tk::test::Type(TextMain, c.keys);
  if (c.doubleClickAfter)
    TextMain.DblClick();

  EXPECT_EQ(TextMain.Text(), c.text);
  // Checked only when the case gives a caret; -1 leaves the position unchecked.
  if (c.selStart >= 0) {
    EXPECT_EQ(TextMain.SelStart(), c.selStart);
  }
  // Checked always: the default of 0 asserts that nothing stays selected.
  EXPECT_EQ(TextMain.SelLength(), c.selLength);
  EXPECT_EQ(p.completion.MatchedListIndex, c.list);
  EXPECT_EQ(p.completion.MatchedFamilyIndex, c.family);
  EXPECT_EQ(p.completion.MatchedFeedbackIndex, c.feedback);
  EXPECT_EQ(Launches(), c.launches);
  QStringList barCalls = ui.calls;
  // The box's own writes are dropped so that only the extra requests to the bar, such as closing a
  // pane or setting a width, are compared.
  barCalls.removeIf([](const QString &call) { return call.startsWith("WriteTextMain("); });
  EXPECT_EQ(barCalls, c.barCalls);
  EXPECT_EQ(p.windows.MainWidth, c.mainWidthAfter);
  // The flag must be lowered after every run. While raised, a change completes nothing (see the
  // test below), so the next keystroke would fail to complete.
  EXPECT_EQ(p.windows.ChangeByCode, 0);
  EXPECT_TRUE(messages.shown.empty());
}

INSTANTIATE_TEST_SUITE_P(CommandBox, KeystrokeTable, ::testing::ValuesIn(kKeystrokes));

TEST_F(CommandTest, NarrowingFromTheWebWidthSetsEveryWidthAndKeepsTheLeftEdge) {
  // Both widths start at the web width so the test can show that Enter resets each of them, not
  // only MainWidth.
  p.windows.MainWidth = MainBarWidthWeb;
  p.windows.WidthBeforeMinimize = MainBarWidthWeb;
  tk::test::Type(TextMain, "\r");
  EXPECT_EQ(p.windows.MainWidth, MainBarWidthNormal);
  EXPECT_EQ(p.windows.WidthBeforeMinimize, MainBarWidthNormal);
  // The pixel width follows from the normal width divided by the fake system's twips per pixel.
  EXPECT_EQ(p.windows.MainWidthPixels, MainBarWidthNormal / fake.system.twipsPerPixel);
}

// A change the program makes with ChangeByCode raised completes nothing, yet it forgets the
// entry the last completion recorded: the text no longer shows it.
TEST_F(CommandTest, AWriteByTheProgramResetsTheIndexesWithoutCompleting) {
  tk::test::Type(TextMain, "p-no");
  ASSERT_EQ(p.completion.MatchedListIndex, 0);
  // The same text is written back, so only the index reset is observed: the text still reads
  // "p-no", but the index drops to -1.
  TextMainSetByCode(p, "p-no");
  EXPECT_EQ(TextMain.Text(), "p-no");
  EXPECT_EQ(p.completion.MatchedListIndex, -1);
}

// The box is emptied by its handlers and launchers; an empty box keeps what completion recorded
// until the next character, and the next character starts from no match.
TEST_F(CommandTest, EmptyingTheBoxKeepsTheIndexesUntilTheNextCharacter) {
  // Escape empties the box after "k.bri" completed to Brindle, yet index 1 survives the emptying.
  tk::test::Type(TextMain, "k.bri\x1b");
  EXPECT_EQ(p.completion.MatchedFamilyIndex, 1);
  // The first character after the emptying starts from no match, so the family index falls to -1.
  tk::test::Type(TextMain, "p");
  EXPECT_EQ(p.completion.MatchedFamilyIndex, -1);
}

// Completion, the sort and the duplicate check fold case alike, also for letters whose folded
// form is not their lower-case form.
TEST_F(CommandTest, CompletionFoldsCaseAsTheSortedListDoes) {
  // The lists are sorted, so the Kelvin-sign entry takes index 0 and the Greek name index 1.
  Add(GroupWebURL, "Σίσυφος", "http://sisyfos.example");
  Add(GroupWebURL, "\u212Aelvin", "http://kelvin.example"); // the Kelvin sign
  // The typed final letter is σ while the stored name ends in ς. The two match only under case
  // folding, which maps ς to σ; lower-casing keeps ς as it is.
  tk::test::Type(TextMain, "w-σίσυφοσ");
  EXPECT_EQ(TextMain.Text(), "w-Σίσυφος");
  EXPECT_EQ(p.completion.MatchedListIndex, 1);
  TextMainSetByCode(p, QString());
  tk::test::Type(TextMain, "w-ke");
  EXPECT_EQ(TextMain.Text(), "w-\u212Aelvin");
  // The typed "ke" is replaced by the stored Kelvin sign and "e", and only "lvin" is selected.
  EXPECT_EQ(TextMain.SelText(), "lvin");
  EXPECT_EQ(p.completion.MatchedListIndex, 0);
}

// A family table whose last index runs past its entries is a bug of the program, reported once;
// the box stays as typed.
TEST_F(CommandTest, AFamilyIndexPastTheTableIsReportedAsABug) {
  // The fixture's table holds 3 members (indexes 0 to 2), so 5 runs past it. Cancel answers the
  // one bug message.
  p.family.FamilyLast = 5;
  messages.Answer(MessageReply::Cancel);
  tk::test::Type(TextMain, "k.zzz");
  EXPECT_EQ(TextMain.Text(), "k.zzz");
  EXPECT_EQ(MessagesShown(), QStringList{"Pexolar:Bug:ActionFindFamilyMember"});
}

TEST_F(CommandTest, StartUpDefaults) {
  p.windows.OpenPaneIndex = 3;
  p.windows.MainTopBeforePane = 200;
  p.windows.BrowseFileIndex = 4;
  // The three window indexes are set to non-default values first, so each reset to -1 is
  // observable.
  AtStartDefaultValue(p);
  EXPECT_EQ(p.windows.OpenPaneIndex, -1);
  EXPECT_EQ(p.windows.MainTopBeforePane, -1);
  EXPECT_EQ(p.windows.BrowseFileIndex, -1);
}

} // namespace
