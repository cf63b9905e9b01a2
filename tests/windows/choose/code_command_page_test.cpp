// The Code And Command page: the meaning, example and explanation of every pair of characters,
// the lists it fills at load, and the typing it refuses.

#include "core/build_settings.h"
#include "tests/windows/choose/code_command_fixture.h"
#include "windows/choose/frm_choose.h"

#include <QHash>
#include <QSet>

#include <initializer_list>
#include <map>

namespace {

// Explanation caption the pane shows before both code lists have a choice; it stays while only one
// list is chosen and while start-up blocks the handlers.
const QString Intro =
    "Select 1st and 2nd char. of Command Code in the above Combo boxes, view an example Command "
    "in the Example Textbox above and an explanation of the Command here.\r\n\r\nTo start with, "
    "please select \"a\" as first Char and a \".\" (dot) as second Char of Code.";
// Example text before a pair is chosen; choosing in one list alone leaves it unchanged.
const QString NoPairYet = "Command = Command Code + Launch Name";
// Shown in both the example box and the explanation label for every code in InvalidCodes.
const QString Invalid = "This Combination is not a valid Code.";

// Rows of ComboCode1st in list order, with the same index as FirstMeanings. "c" sits at rows 1 and
// 8, so both rows build the same code string. For example, row 1 or row 8 with "." both give "c.".
// The 14 entries set the loop bound of 14 in the pair test.
const char *const FirstChars[] = {"a", "c", "d", "e", "f", "p", "k",
                                  "w", "c", "g", "i", "n", "o", "t"};
// Expected first-meaning box text for each row. Rows 8 to 13 are domain endings, which only matter
// before "/".
const char *const FirstMeanings[] = {"Additional Action",
                                     "Control Panel Applet",
                                     "Directory (Folder)",
                                     "Email Address",
                                     "File",
                                     "Program (Application)",
                                     "Tolvane's Other Programs",
                                     "Web Address (URL)",
                                     "If used before \"/\", substitute text \".com\"",
                                     "If used before \"/\", substitute text \".gov\"",
                                     "If used before \"/\", substitute text \".info\"",
                                     "If used before \"/\", substitute text \".net\"",
                                     "If used before \"/\", substitute text \".org\"",
                                     "If used before \"/\", substitute text \".tv\""};
// Rows of ComboCode2nd, with the same index as SecondMeanings; its 6 entries set the loop bound of
// 6.
const char *const SecondChars[] = {".", "-", "=", "/", ":", ";"};
// Expected second-meaning box text for each row of ComboCode2nd.
const char *const SecondMeanings[] = {"Dot = Predefined Launch Name",
                                      "Dash = User Defined Launch Name",
                                      "Equal = Complete Path Of The Item",
                                      "Slash adds text \"http://www.\" in a Command",
                                      "Colon if after \"w\", adds \"http://\" in a Command",
                                      "Semicolon if after \"w\", adds \"http://www.\""};

// What one code shows: the example box text and the explanation label caption.
struct Shown {
  QString example, explanation;
};

// What each code shows; a code that is in neither table shows nothing.
std::map<QString, Shown> ExpectedExamples() {
  // The same address is the single entry expected in ComboNameEmail, so the "e." example names an
  // entry of its own list.
  const QString mail = "feedback@pexolar.example";
  // These three come from the build settings, so the expected texts follow whatever the build
  // defines rather than fixed literals.
  const QString mail2 = BuildSettings::ExampleMailAddress2;
  const QString site = BuildSettings::ExampleSiteName;
  const QString gov = BuildSettings::ExampleGovSiteName;
  const auto full = [](const QString &host, const QString &ending) {
    return "\"http://www." + host + ending + "\"";
  };
  // The table holds 23 codes; with the 30 invalid codes and 25 empty ones it covers all 78
  // distinct codes (13 distinct first characters times 6 second ones).
  return {
      {"a.",
       {"a.CreateAppShortcut",
        "Here 1st Char of Code \"a\" means the Command is for some \"Additional Task\". 2nd Char "
        "\".\" (dot) means the Launch Name (rest of the Command) is predefined in the App (not "
        "added by the user).\r\n\r\nThis Command creates a shortcut and puts an icon of "
        "\"Pexolar\" on the Desktop. The shortcut has no shortcut key: give it one in the "
        "desktop's keyboard settings."}},
      {"c.",
       {"c.System", "Here 1st Char \"c\" means the command is for a Control Panel Applet. This "
                    "Command opens Control Panel's System applet."}},
      {"d.", {"d.Fonts", "\"d\" for Directory (Folder). This Command opens Fonts Directory."}},
      {"e.",
       {"e." + mail, "\"e\" for email address. this Command open the email program to write an "
                     "email addressed to " +
                         mail + "."}},
      {"k.",
       {"k.xxxxxx", "\"k\" for tolvane's other program. It will work only if and when you have "
                    "tolvane's any other program. \"xxxxxx\" will be replaced by the name of a "
                    "program."}},
      {"d-",
       {"d-Tools", "2nd Char \"-\" means that the Launch Name (last part of the Command) is a name "
                   "given by the user to identify a Directory which has already been added  in "
                   "the Launch List by the user."}},
      {"e-",
       {"e-tolva", "Here 2nd Char \"-\" means an email address has been added by the user in the "
                   "Launch List and \"tolva\" was choosen as the Launch name of the email "
                   "address. This Command opens the email program to write an email to the "
                   "choosen address."}},
      {"f-",
       {"f-myNote", "\"f\" for a File, \"-\" means user added to the Launch List choosing the "
                    "Launch Name of the File as \"myNote\". This Command opens the File with "
                    "default application."}},
      {"p-",
       {"p-FavPlayer", "This Command runs the program added by the user to the Launch List "
                       "setting it's Launch Name as \"FavPlayer\"."}},
      {"w-",
       {"w-myPlace", "\"w\" for web address (URL), \"-\" means it was added by the user to the "
                     "Launch List and \"myPlace\" is the Launch Name. This Command will open the "
                     "selected web address of which \"myPlace\" was choosen as the Launch Name."}},
      {"d=",
       {"d=C:\\Tolvane\\Pexolar", "This is a complete Command with no Launch Name. This Command "
                                  "opens \"C:\\Tolvane\\Pexolar\" Directory."}},
      {"e=",
       {"e=" + mail2, "This is a complete Command with no Launch Name. This Command open the email "
                      "program to write an email addressed to \"" +
                          mail2 + "\"."}},
      {"f=",
       {"f=C:\\Tolvane\\Pexolar\\Settings.txt",
        "This is a complete Command with no Launch Name. This Command runs the associated program "
        "to open the file \"C:\\Tolvane\\Pexolar\\Settings.txt\"."}},
      {"p=",
       {"p=C:\\Tolvane\\Pexolar\\Pexolar.exe",
        "This is a complete Command with no Launch Name. This Command runs the program "
        "\"C:\\Tolvane\\Pexolar\\Pexolar.exe\"."}},
      {"w=",
       {"w=http://www." + site + ".net",
        "This is a complete Command with no Launch Name. This Command open the page " +
            full(site, ".net") + " in your browser."}},
      {"w:",
       {"w:www." + site + ".net",
        "Here 2nd CChar \":\" means first, no web address added to Launch List, there is no "
        "Launch Name, it's a full Command. Second, a part of the Command, \"http://\" will be "
        "substituted by the Char \":\". So the Complete Command will be " +
            full(site, ".net")}},
      {"w;",
       {"w;" + site + ".net",
        "Here 2nd Char \";\" (semicolon) means almost same as \":\" (colon), the difference is it "
        "substitute the text \"http://www.\" in the Command. So the complete Command will be " +
            full(site, ".net")}},
      {"c/",
       {"c/" + site,
        "As colon and semicolon, \"/\" means there is no Launch Name, it's a complete Command. It "
        "also means the first Char will substitute a text and the \"/\" will substitute another "
        "to help make the Command complete. \"/\" substitutes \"http://www.\" and 1st Char \"c\" "
        "substitute \".com\" to make the complete Command as " +
            full(site, ".com")}},
      {"g/",
       {"g/" + gov, "\"g\"subtitutes \".gov\". So the complete Command is " + full(gov, ".gov")}},
      {"i/",
       {"i/" + site, "\"i\" for \".info\". So the complete Command is " + full(site, ".info")}},
      {"n/", {"n/" + site, "\"n\" for \".net\". Complete Command is " + full(site, ".net")}},
      {"o/", {"o/" + site, "\"o\" for \".org\". Complete Command is " + full(site, ".org")}},
      {"t/", {"t/" + site, "\"t\" for \".tv\". Complete Command is " + full(site, ".tv")}},
  };
}

// The 30 codes that show the Invalid text; the pair test checks each one is reached.
const QSet<QString> InvalidCodes{"f.", "p.", "w.", "a-", "c-", "k-", "a=", "c=", "k=", "a:",
                                 "c:", "d:", "e:", "f:", "p:", "k:", "a;", "c;", "d;", "e;",
                                 "f;", "p;", "k;", "a/", "d/", "e/", "f/", "p/", "k/", "w/"};

// Fixture adding a snapshot of the page's changeable state and a reader for a list's entries.
class CodePage : public CodeCommandTest {
protected:
  // Every text and selection of the page that typing could change.
  QStringList State() {
    // The indexes and entry counts of six lists, the three boxes' texts and the explanation
    // caption, in a fixed order. Comparing two snapshots element by element shows whether anything
    // changed.
    QStringList state;
    for (tk::ComboBox *list : {&c().ComboCode1st, &c().ComboCode2nd, &c().ComboNameATask,
                               &c().ComboNameCP, &c().ComboNameDir, &c().ComboNameEmail})
      state << QString::number(list->ListIndex()) << QString::number(list->ListCount());
    for (tk::TextBox *box : {&c().TextCode1st, &c().TextCode2nd, &c().TextCommand})
      state << box->Text();
    state << c().LabelCommand.Caption();
    return state;
  }
  // The entry texts of a list, in row order.
  static QStringList Items(const tk::ComboBox &list) {
    QStringList items;
    for (int i = 0; i < list.ListCount(); ++i)
      items << list.List(i);
    return items;
  }
};

// Walks every row pair twice and sorts each code into one of three outcomes: a table example, the
// Invalid text, or nothing at all.
TEST_F(CodePage, EveryPairShowsItsMeaningsAndItsExampleOrTheInvalidTextOrNothing) {
  OpenPane();
  const std::map<QString, Shown> examples = ExpectedExamples();
  // Codes seen in the invalid and empty branches, gathered so that after both walks the test can
  // prove full coverage of each outcome.
  QSet<QString> invalidSeen, emptySeen;
  // Checks the four texts for one row pair. The code is built from the characters, so rows 1 and 8
  // share their expected example, but their meanings differ by row.
  const auto check = [&](int first, int second) {
    const QString code = QString(FirstChars[first]) + SecondChars[second];
    // The row is traced as well as the code, because two rows produce the same "c" code.
    SCOPED_TRACE(code.toStdString() + " from row " + std::to_string(first));
    EXPECT_EQ(c().TextCode1st.Text(), FirstMeanings[first]);
    EXPECT_EQ(c().TextCode2nd.Text(), SecondMeanings[second]);
    const auto example = examples.find(code);
    // A code found in the example table is checked against it before the invalid set is consulted.
    if (example != examples.end()) {
      EXPECT_EQ(c().TextCommand.Text(), example->second.example);
      EXPECT_EQ(c().LabelCommand.Caption(), example->second.explanation);
    } else if (InvalidCodes.contains(code)) {
      invalidSeen << code;
      EXPECT_EQ(c().TextCommand.Text(), Invalid);
      EXPECT_EQ(c().LabelCommand.Caption(), Invalid);
    } else {
      emptySeen << code;
      EXPECT_EQ(c().TextCommand.Text(), "");
      EXPECT_EQ(c().LabelCommand.Caption(), "");
    }
  };
  // Each list's own choice explains the pair, whichever list is chosen last.
  for (int first = 0; first < 14; ++first) {
    Choose(c().ComboCode1st, first);
    for (int second = 0; second < 6; ++second) {
      Choose(c().ComboCode2nd, second);
      check(first, second);
    }
  }
  for (int second = 0; second < 6; ++second) {
    Choose(c().ComboCode2nd, second);
    for (int first = 0; first < 14; ++first) {
      Choose(c().ComboCode1st, first);
      check(first, second);
    }
  }
  // Only codes in the set enter that branch, so equality shows that every invalid code was reached
  // at least once.
  EXPECT_EQ(invalidSeen, InvalidCodes);
  // Only the endings before anything but "/" show nothing.
  EXPECT_EQ(emptySeen.size(), 25);
  for (const QString &code : emptySeen)
    EXPECT_TRUE(QString("ginot").contains(code[0]) && code[1] != '/') << code.toStdString();
}

// Row 8 is "c" taken as the ".com" ending. Before "." it still forms "c.", so it shows the Control
// Panel example with its own meaning. Moving to row 1 changes only the meaning.
TEST_F(CodePage, TheRowsOfCAreOneCodeWithTheirOwnMeanings) {
  OpenPane();
  Choose(c().ComboCode2nd, 0);
  Choose(c().ComboCode1st, 8);
  EXPECT_EQ(c().TextCode1st.Text(), "If used before \"/\", substitute text \".com\"");
  EXPECT_EQ(c().TextCommand.Text(), "c.System");
  Choose(c().ComboCode1st, 1);
  EXPECT_EQ(c().TextCode1st.Text(), "Control Panel Applet");
  EXPECT_EQ(c().TextCommand.Text(), "c.System");
}

// Only a full pair replaces the example; one chosen list changes just its own meaning box.
TEST_F(CodePage, OneCharacterAloneShowsItsMeaningAndLeavesTheExample) {
  OpenPane();
  // Right after opening, neither list has a choice, so the first texts are shown.
  EXPECT_EQ(c().TextCommand.Text(), NoPairYet);
  EXPECT_EQ(c().LabelCommand.Caption(), Intro);
  // With only the first list chosen, the second meaning box stays empty and the example and
  // explanation are left as they were.
  Choose(c().ComboCode1st, 0);
  EXPECT_EQ(c().TextCode1st.Text(), "Additional Action");
  EXPECT_EQ(c().TextCode2nd.Text(), "");
  EXPECT_EQ(c().TextCommand.Text(), NoPairYet);
  EXPECT_EQ(c().LabelCommand.Caption(), Intro);

  // With "a" chosen first, row 0 of the second list forms "a."; switching to row 7 then forms
  // "w.", which is one of InvalidCodes.
  Choose(c().ComboCode2nd, 0);
  Choose(c().ComboCode1st, 7); // "w" keeps "."
  EXPECT_EQ(c().TextCommand.Text(), Invalid);
  EXPECT_EQ(c().LabelCommand.Caption(), Invalid);
}

// The start-up flag is set to -1 after the pane has opened, so every choice made afterwards leaves
// all four texts as they were before any choice.
TEST_F(CodePage, ChoosingDuringStartUpChangesNoText) {
  OpenPane();
  p.start.StartingUp = -1;
  Choose(c().ComboCode1st, 0);
  Choose(c().ComboCode2nd, 0);
  EXPECT_EQ(c().TextCode1st.Text(), "");
  EXPECT_EQ(c().TextCode2nd.Text(), "");
  EXPECT_EQ(c().TextCommand.Text(), NoPairYet);
  EXPECT_EQ(c().LabelCommand.Caption(), Intro);
}

// Closing with PictureHideCode and reopening with the bar's button 3 must keep every selection and
// text.
TEST_F(CodePage, TheChoicesAndTheExampleStayWhileThePaneIsClosed) {
  OpenPane();
  Choose(c().ComboCode1st, 0);
  Choose(c().ComboCode2nd, 0);
  const QStringList before = State();
  tk::test::Click(c().PictureHideCode);
  // The pane must really close, or the reopening below would prove nothing.
  ASSERT_FALSE(c().Visible());
  tk::test::Click(bar.PictureMenu[3]);
  ASSERT_TRUE(c().PictureCode.Visible());
  EXPECT_EQ(State(), before);
  // The "a." example in particular survives the close and reopen.
  EXPECT_EQ(c().TextCommand.Text(), "a.CreateAppShortcut");
}

// Only Start is called; c() makes the window at first use, so these checks see the lists as load
// filled them without the pane being opened.
TEST_F(CodePage, TheListsHoldTheirTablesWithTheFirstNamesSelected) {
  Start();
  EXPECT_EQ(Items(c().ComboCode1st),
            (QStringList{"a", "c", "d", "e", "f", "p", "k", "w", "c", "g", "i", "n", "o", "t"}));
  EXPECT_EQ(Items(c().ComboCode2nd), (QStringList{".", "-", "=", "/", ":", ";"}));
  for (tk::ComboBox *codes : {&c().ComboCode1st, &c().ComboCode2nd})
    EXPECT_EQ(codes->ListIndex(), -1);
  EXPECT_EQ(c().ComboCode1st.Prompt(), "Select Char 1");
  EXPECT_EQ(c().ComboCode2nd.Prompt(), "Select Char 2");

  EXPECT_EQ(Items(c().ComboNameATask), (QStringList{"Help", "ChangeUserName", "CreateAppShortcut",
                                                    "DeleteAPPShortcut", "StartScreensaver"}));
  // The size checks pin the panel and folder tables to 16 and 9 entries, besides matching the
  // lists.
  EXPECT_EQ(Items(c().ComboNameCP), CompletionState::PanelName);
  EXPECT_EQ(Items(c().ComboNameCP).size(), 16);
  EXPECT_EQ(Items(c().ComboNameDir), CompletionState::SpecialFolderName);
  EXPECT_EQ(Items(c().ComboNameDir).size(), 9);
  EXPECT_EQ(Items(c().ComboNameEmail), QStringList{"feedback@pexolar.example"});
  // Each name list starts at row 0, which is why ComboNameATask shows "Help".
  for (tk::ComboBox *names :
       {&c().ComboNameATask, &c().ComboNameCP, &c().ComboNameDir, &c().ComboNameEmail})
    EXPECT_EQ(names->ListIndex(), 0);
  EXPECT_EQ(c().ComboNameATask.Text(), "Help");
}

// Each fixed caption of the page must read exactly as listed.
TEST_F(CodePage, TheFixedTextsReadAsDesigned) {
  Start();
  // Keys are indexes into the LabelNoCode array; index 0 is not checked.
  const std::map<int, QString> plain{{1, "1st Character Of Code :"},
                                     {2, "What It Identifies Or Do"},
                                     {3, "2nd Character Of Code :"},
                                     {4, "What It Identifies Or Do"},
                                     {5, "Example:"},
                                     {6, "Predefined Names:"},
                                     {7, "Additional Task:"},
                                     {8, "Control Panel :"},
                                     {9, "Special Folders :"},
                                     {10, "Email :"},
                                     {11, "Type Command Code And Launch Name in the Main Textbox"},
                                     {12, "No space in between Command Code and Launch Name"},
                                     {13, "Press \"Enter\" key on your Keyboard"},
                                     {14, "Oh, Yeah !!"}};
  // Streaming the index names the label whose caption failed.
  for (const auto &[i, caption] : plain)
    EXPECT_EQ(c().LabelNoCode[i].Caption(), caption) << i;
  EXPECT_EQ(c().LabelNoCodeB[0].Caption(), "How To Run A Command?");
  EXPECT_EQ(c().LabelNoCodeB[1].Caption(), "Then?");
  EXPECT_EQ(c().LabelNoCodeB[2].Caption(), "That's it ?!!");
  // The four code captions of LabelCode, index by index.
  const char *const codes[] = {"a.", "c.", "d.", "e."};
  for (int i = 0; i < 4; ++i)
    EXPECT_EQ(c().LabelCode[i].Caption(), codes[i]);
  EXPECT_EQ(c().LabelCaption.Caption(), "CommandCode And Predefined Launch Name:");
}

// The predefined examples run as they read: each names an entry of its code's own table.
TEST_F(CodePage, EachPredefinedExampleNamesAnEntryItsCodeCompletesTo) {
  // Each predefined example's launch name must be an entry of the name list its first character
  // completes to.
  OpenPane();
  // Row 0 is ".", so rows 0 to 3 of the first list form "a.", "c.", "d." and "e.".
  Choose(c().ComboCode2nd, 0);
  for (const auto &[row, list] :
       std::initializer_list<std::pair<int, tk::ComboBox *>>{{0, &c().ComboNameATask},
                                                             {1, &c().ComboNameCP},
                                                             {2, &c().ComboNameDir},
                                                             {3, &c().ComboNameEmail}}) {
    Choose(c().ComboCode1st, row);
    // Drops the two code characters to leave the launch name. For example, "a.CreateAppShortcut"
    // gives "CreateAppShortcut", an entry of ComboNameATask.
    const QString name = c().TextCommand.Text().mid(2);
    SCOPED_TRACE(c().TextCommand.Text().toStdString());
    EXPECT_TRUE(Items(*list).contains(name));
  }
  // "d." is chosen again to check that its explanation names the Fonts folder its example opens.
  Choose(c().ComboCode1st, 2);
  EXPECT_TRUE(c().LabelCommand.Caption().contains("opens Fonts Directory"));
}

// No key reaching any of the nine controls may change the page.
TEST_F(CodePage, TypingOrBackspaceInAnyListOrBoxChangesNothing) {
  OpenPane();
  // Rows 7 and 1 form "w-", a code with an example, so the boxes hold text that typing could
  // alter.
  Choose(c().ComboCode1st, 7);
  Choose(c().ComboCode2nd, 1);
  const QStringList before = State();
  int n = 0;
  for (tk::Control *typed : std::initializer_list<tk::Control *>{
           &c().ComboCode1st, &c().ComboCode2nd, &c().ComboNameATask, &c().ComboNameCP,
           &c().ComboNameDir, &c().ComboNameEmail, &c().TextCode1st, &c().TextCode2nd,
           &c().TextCommand}) {
    // Letters, a dot, two backspaces and Enter are sent to each control in turn through the
    // desktop.
    tk::test::Type(*typed, "af.s\b\b\r");
    // The counter in the message tells which control changed the state.
    EXPECT_EQ(State(), before) << "control " << n++;
  }
}

} // namespace
