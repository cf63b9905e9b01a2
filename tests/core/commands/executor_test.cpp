/*
 * Hands MainRunCommand a two-character code and a name directly, as Enter would, with the
 * completion indexes set beforehand. It checks the exact target each launcher receives and whether
 * the box is emptied or keeps the typed text. Tables cover successful launches, targets that
 * cannot be opened (one plain message each), failing launcher calls (a bug offer under the
 * launcher's tag) and items missing on the desktop. Single tests cover the family and feedback
 * indexes, a later failure from the desktop opener, the Help task and the desktop shortcut. Each
 * test writes the box by code before setting indexes, because that write clears them.
 */
#include "core/build_settings.h"
#include "core/commands/executor.h"
#include "tests/core/commands/command_fixture.h"
#include "tests/support/qt_printers.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Both expected command lines end in a space, and the folder or applet argument follows it. An
// empty folder therefore leaves the bare prefix (see the special-folder bug test).
const QString Explorer = "StartCommandLine C:\\Windows\\explorer.exe ";
const QString Panel = "StartCommandLine rundll32.exe shell32.dll,Control_RunDLL ";

// A command as Enter hands it over, with the index the last completion recorded.
struct Command {
  // Given lower-cased to MainRunCommand; the test builds the box text from it plus the name.
  QString code; // lower-cased
  QString name;
  QStringList launches;
  // False means the typed text must still stand in the box after the run.
  bool boxEmptied = true;
  // Written to MatchedListIndex before the run; -1 means no completion recorded.
  int list = -1;
};

void PrintTo(const Command &c, std::ostream *out) {
  *out << (c.code + c.name).toStdString() << " index " << c.list;
}

const Command kCommands[] = {
    {"c.", "keyboard", {Panel + "main.cpl @1"}},
    {"c.", "Mouse", {Panel + "main.cpl @0"}},
    {"c.",
     "AddNewPrinter",
     {"StartCommandLine rundll32.exe shell32.dll,SHHelpShortcuts_RunDLL AddPrinter"}},
    {"c.", "dialup", {"StartCommandLine rundll32.exe rnaui.dll,RnaWizard"}},
    {"c.", "ControlPanel", {"StartCommandLine rundll32.exe shell32.dll,Control_RunDLL"}},
    {"c.", "nothing", {}},
    {"d.", "Desktop", {Explorer + "C:\\Users\\tester\\Desktop"}},
    {"d.", "startmenu", {Explorer + "C:\\Users\\tester\\Start Menu"}},
    {"d.", "Favorites", {Explorer + "C:\\Users\\tester\\Documents"}}, // no such folder here
    {"d.", "xyz", {Explorer + "C:\\Users\\tester\\Documents"}},
    {"d=", "C:\\Users\\tester\\Start Menu", {Explorer + "C:\\Users\\tester\\Start Menu"}},
    {"f=", "C:\\Docs\\a b.txt", {"ShellOpen C:\\Docs\\a b.txt"}},
    {"p=", "C:\\Tools\\calc.exe", {"ShellOpen C:\\Tools\\calc.exe"}},
    {"w=", "https://example.org/x?y=1", {"ShellOpen https://example.org/x?y=1"}},
    {"e=", "ann@mail.example", {"ShellOpen mailto:ann@mail.example"}},
    {"w:", "abc.com", {"ShellOpen http://abc.com"}},
    {"w;", "abc.com", {"ShellOpen http://www.abc.com"}},
    {"c/", "abc", {"ShellOpen http://www.abc.com"}},
    {"g/", "abc", {"ShellOpen http://www.abc.gov"}},
    {"i/", "abc", {"ShellOpen http://www.abc.info"}},
    {"n/", "abc", {"ShellOpen http://www.abc.net"}},
    {"o/", "abc", {"ShellOpen http://www.abc.org"}},
    {"t/", "abc", {"ShellOpen http://www.abc.tv"}},
    {"d-", "Music", {Explorer + "E:\\Music"}, true, 0},
    {"f-", "Report", {"ShellOpen C:\\Docs\\report.txt"}, true, 0},
    {"p-", "notes", {"ShellOpen C:\\Tools\\notes.exe"}, true, 1},
    {"e-", "Mum", {"ShellOpen mailto:mum@home.example"}, true, 0},
    {"w-", "News", {"ShellOpen https://news.example/"}, true, 0},
    // Codes that run nothing keep the text.
    {"zz", "abc", {}, false},
    {"x/", "abc", {}, false},
    {"e.", "someone", {}, false},
    {"k.", "Brindle", {}, false},
    {"p-", "Notepad", {}, false}, // no completion recorded
    {"c.", "Mouse", {}, false, 0},
    // An index that no longer names the typed item: a pane renamed or removed it meanwhile.
    {"p-", "Notepad", {}, false, 1},
    {"p-", "notes", {}, false, 2},
    {"p-", "NOTES", {}, false, 1},
};

class ExecutorTable : public CommandTest, public ::testing::WithParamInterface<Command> {};

TEST_P(ExecutorTable, HandsTheLauncherTheExactTarget) {
  const Command &c = GetParam();
  // Removed so that "d.Favorites" exercises the Documents fallback.
  fake.shell.specialFolders.erase("Favorites");
  // Gives the empty Web URL list one entry, "News" at index 0, for the "w-" case.
  Add(GroupWebURL, "News", "https://news.example/");
  const QString typed = c.code + c.name;
  // The write comes first because a write by the program resets the indexes; setting the index
  // afterwards keeps it.
  TextMainSetByCode(p, typed);
  p.completion.MatchedListIndex = c.list;

  MainRunCommand(p, c.code, c.name);

  EXPECT_EQ(Launches(), c.launches);
  EXPECT_EQ(TextMain.Text(), c.boxEmptied ? QString() : typed);
  EXPECT_EQ(p.message.MessageKey, QString());
  EXPECT_TRUE(messages.shown.empty());
}

INSTANTIATE_TEST_SUITE_P(Executor, ExecutorTable, ::testing::ValuesIn(kCommands));

// A target that cannot be opened is no bug of Pexolar: each launcher names it in one plain
// message saying what failed, with no bug offer; a command line that could not start leaves the
// text to try again, selected, so that the next command typed replaces it.
struct Failure {
  QString code;
  QString name;
  int list;
  // Codes 2, 5, 29 and 31 each select a different message in the table below.
  int shellResult; // what the "open" verb answers; 0: the command line cannot start
  QString key;     // the message shown
  QString named;   // what it names
  bool boxEmptied = true;
};

void PrintTo(const Failure &c, std::ostream *out) {
  *out << (c.code + c.name).toStdString() << " " << c.shellResult;
}

// A "-" item is named by its stored path or mailto target, not by the typed name. Command-line
// launches (folders and Control Panel) keep the typed text, while "open" verb failures empty the
// box.
const Failure kFailures[] = {
    {"f=", "C:\\Docs\\gone.txt", -1, 2, "MessageTargetNotFound", "C:\\Docs\\gone.txt"},
    {"p=", "mytool", -1, 2, "MessageTargetNotFound", "mytool"},
    {"p-", "notes", 1, 2, "MessageTargetNotFound", "C:\\Tools\\notes.exe"},
    {"p-", "notes", 1, 5, "MessageProgramNotStarted", "C:\\Tools\\notes.exe"},
    {"f-", "Report", 0, 31, "MessageNoProgramOpens", "C:\\Docs\\report.txt"},
    {"w=", "notaurl", -1, 2, "MessageTargetNotFound", "notaurl"},
    {"w:", "abc.com", -1, 31, "MessageNoProgramOpens", "http://abc.com"},
    {"e=", "ann@mail.example", -1, 31, "MessageNoProgramOpens", "mailto:ann@mail.example"},
    {"e-", "Mum", 0, 29, "MessageOpenFailed", "mailto:mum@home.example"},
    {"d-", "Music", 0, 0, "MessageFolderNotFound", "E:\\Music", false},
    {"d=", "C:\\Users\\tester\\Fonts", -1, 0, "MessageNoProgramOpens", "C:\\Users\\tester\\Fonts",
     false},
    {"c.", "mouse", -1, 0, "MessageSettingsProgramNotFound", "mouse", false},
};

class ExecutorFailure : public CommandTest, public ::testing::WithParamInterface<Failure> {};

TEST_P(ExecutorFailure, IsNamedPlainlyWithoutABugOffer) {
  const Failure &c = GetParam();
  // Only one launcher is made to fail: a nonzero result goes to the "open" verb, zero to the
  // command line.
  if (c.shellResult != 0)
    fake.launcher.shellOpenResult = c.shellResult;
  else
    fake.launcher.startCommandLineResult = false;
  const QString typed = c.code + c.name;
  TextMainSetByCode(p, typed);
  p.completion.MatchedListIndex = c.list;
  // The single plain message is answered with OK; no bug offer is expected to follow.
  messages.Answer(MessageReply::OK);

  MainRunCommand(p, c.code, c.name);

  EXPECT_EQ(MessagesShown(), QStringList{c.key});
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_TRUE(messages.shown[0].text.contains(c.named)) << messages.shown[0].text.toStdString();
  EXPECT_EQ(TextMain.Text(), c.boxEmptied ? QString() : typed);
  // The whole text is selected, or both are empty, so the next typed command replaces what stands
  // there.
  EXPECT_EQ(TextMain.SelText(), TextMain.Text());
  EXPECT_EQ(p.message.MessageKey, QString());
}

INSTANTIATE_TEST_SUITE_P(Executor, ExecutorFailure, ::testing::ValuesIn(kFailures));

// Only a fault of the program itself, the launcher's own call failing, is offered as a bug, under
// the launcher's tag.
struct Fault {
  QString code;
  QString name;
  int list;
  QString failingCall;
  QString tag;
};

void PrintTo(const Fault &c, std::ostream *out) { *out << (c.code + c.name).toStdString(); }

const Fault kFaults[] = {
    {"f=", "C:\\Docs\\a.txt", -1, "ShellOpen", "Pexolar:Bug:ActionProgramStartA"},
    {"p-", "notes", 1, "ShellOpen", "Pexolar:Bug:ActionProgramStartA"},
    {"d-", "Music", 0, "StartCommandLine", "Pexolar:Bug:ActionProgramExplorer"},
    {"c.", "mouse", -1, "StartCommandLine", "Pexolar:Bug:ActionProgramPanel"},
};

class ExecutorFault : public CommandTest, public ::testing::WithParamInterface<Fault> {};

TEST_P(ExecutorFault, OffersToReportTheLaunchersTag) {
  const Fault &c = GetParam();
  // The named launcher call itself is set to fail, which the program treats as its own fault.
  fake.launcher.FailOn(c.failingCall);
  p.completion.MatchedListIndex = c.list;
  // Cancel declines the bug report.
  messages.Answer(MessageReply::Cancel);

  MainRunCommand(p, c.code, c.name);

  EXPECT_EQ(MessagesShown(), QStringList{c.tag});
}

INSTANTIATE_TEST_SUITE_P(Executor, ExecutorFault, ::testing::ValuesIn(kFaults));

// The desktop's opener ends after the launch returned: what it could not open is told then, named
// as it was asked for.
TEST_F(CommandTest, AnOpenerThatFailsLaterIsNamedWhenItEnds) {
  MainRunCommand(p, "e=", "ann@mail.example");
  // The mail target is accepted at first: nothing is shown before the opener ends.
  EXPECT_TRUE(messages.shown.empty());
  ASSERT_TRUE(fake.launcher.opener);

  messages.Answer(MessageReply::OK);
  // The stored opener callback is invoked later with no association, as the desktop would report
  // it. Only then is the message shown, naming the target as asked.
  fake.launcher.opener("mailto:ann@mail.example", platform::Launcher::NoAssociation);
  EXPECT_EQ(MessagesShown(), QStringList{"MessageNoProgramOpens"});
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_TRUE(messages.shown[0].text.contains("mailto:ann@mail.example"));
}

// What the desktop lacks is no bug of Pexolar: the message names what is missing, nothing starts,
// and no report is offered.
struct Missing {
  const char *what;
  // Changes the fake platform before the run so that the item is missing.
  std::function<void(platform::fake::FakePlatform &)> situation;
  QString code;
  QString name;
  QString key;
  QString named; // what the message names
};

void PrintTo(const Missing &c, std::ostream *out) { *out << c.what; }

// "NoTypedFolder" needs no change, since C:\Gone never exists in the fake. "NoShortcutToDelete"
// names "", which any text contains, so only the key is checked.
const Missing kMissing[] = {
    {"NoDesktopFolder", [](auto &f) { f.fs.Remove("C:\\Users\\tester\\Desktop"); }, "d.", "desktop",
     "MessageFolderNotFound", "C:\\Users\\tester\\Desktop"},
    {"NoFontsFolder", [](auto &f) { f.fs.Remove("C:\\Users\\tester\\Fonts"); }, "d.", "Fonts",
     "MessageFolderNotFound", "C:\\Users\\tester\\Fonts"},
    {"NoTypedFolder", [](auto &) {}, "d=", "C:\\Gone", "MessageFolderNotFound", "C:\\Gone"},
    {"NoSettingsProgram", [](auto &f) { f.launcher.hasSettingsProgram = false; }, "c.", "mouse",
     "MessageSettingsProgramNotFound", "mouse"},
    {"NoShortcutToDelete", [](auto &) {}, "a.", "DeleteAPPShortcut", "MessageShortcutNotFound", ""},
    {"NoDesktopForAShortcut", [](auto &f) { f.fs.Remove("C:\\Users\\tester\\Desktop"); }, "a.",
     "CreateAppShortcut", "MessageFolderNotFound", "C:\\Users\\tester\\Desktop"},
};

class MissingOnTheDesktop : public CommandTest, public ::testing::WithParamInterface<Missing> {};

TEST_P(MissingOnTheDesktop, IsNamedWithoutABugOffer) {
  const Missing &c = GetParam();
  c.situation(fake);
  TextMainSetByCode(p, c.code + c.name);
  messages.Answer(MessageReply::OK);
  MainRunCommand(p, c.code, c.name);

  EXPECT_EQ(MessagesShown(), QStringList{c.key});
  EXPECT_EQ(TextMain.SelText(), TextMain.Text()) << "a command typed next would run on behind it";
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_TRUE(messages.shown[0].text.contains(c.named)) << messages.shown[0].text.toStdString();
  EXPECT_EQ(Launches(), QStringList{});
  // No shortcut may have been written, including by the desktop-less shortcut case.
  EXPECT_TRUE(fake.shell.shortcuts.empty());
  EXPECT_EQ(p.message.MessageKey, QString());
}

INSTANTIATE_TEST_SUITE_P(Executor, MissingOnTheDesktop, ::testing::ValuesIn(kMissing));

TEST_F(CommandTest, TheFamilyAndFeedbackIndexesRunWhateverTheCode) {
  TextMainSetByCode(p, "zzz");
  // Index 2 launches Pexmark although the code "zz" would run nothing.
  p.completion.MatchedFamilyIndex = 2;
  MainRunCommand(p, "zz", "z");
  // Reset so that the second run is decided by the feedback index alone, whatever the "p-" code
  // says.
  p.completion.MatchedFamilyIndex = -1;
  p.completion.MatchedFeedbackIndex = 0;
  MainRunCommand(p, "p-", "notes");
  EXPECT_EQ(Launches(), (QStringList{"ShellOpen D:\\Pexmark\\Pexmark.exe",
                                     "ShellOpen mailto:" + BuildSettings::FeedbackMail +
                                         "?subject=Pexolar - Found Bug"}));
  EXPECT_EQ(TextMain.Text(), "");
}

TEST_F(CommandTest, AFamilyProgramThatIsGoneIsNamed) {
  fake.launcher.shellOpenResult = 2;
  p.completion.MatchedFamilyIndex = 1;
  messages.Answer(MessageReply::OK);
  MainRunCommand(p, "k.", "Brindle");
  EXPECT_EQ(MessagesShown(), QStringList{"MessageTargetNotFound"});
}

// Without a mail program there is no point offering to mail the failure: nothing is shown.
TEST_F(CommandTest, AFeedbackMailThatWillNotOpenShowsNothing) {
  // Result 2 is a target not found; for the feedback mail nothing is shown, and the box is still
  // emptied.
  fake.launcher.shellOpenResult = 2;
  TextMainSetByCode(p, "e.x");
  p.completion.MatchedFeedbackIndex = 0;
  MainRunCommand(p, "e.", "x");
  EXPECT_TRUE(messages.shown.empty());
  EXPECT_EQ(TextMain.Text(), "");
}

TEST_F(CommandTest, ACommandClosesTheOpenPaneFirst) {
  p.windows.OpenPaneIndex = 0;
  // Cleared so that only this run's calls are compared; the pane closes even though "zz" runs
  // nothing.
  ui.calls.clear();
  MainRunCommand(p, "zz", "abc");
  EXPECT_EQ(ui.calls, QStringList{"PictureMenu_Click(0)"});
}

TEST_F(CommandTest, ASpecialFolderThatCannotBeAskedForIsABugAndExplorerOpensWithNone) {
  // With special folders unavailable, the run is reported under ActionGetSpecialFolder. Explorer
  // still starts with an empty folder argument.
  fake.shell.FailOn("SpecialFolders");
  messages.Answer(MessageReply::Cancel);
  MainRunCommand(p, "d.", "Desktop");
  EXPECT_EQ(MessagesShown(), QStringList{"Pexolar:Bug:ActionGetSpecialFolder"});
  EXPECT_EQ(Launches(), QStringList{Explorer});
}

// The task names are compared exactly, case counting; the box is emptied either way.
struct Task {
  // Compared exactly, so "help" runs nothing, and the delete task is spelled "DeleteAPPShortcut".
  QString name;
  QStringList launches;
  QStringList messagesShown;
};

void PrintTo(const Task &c, std::ostream *out) { *out << c.name.toStdString(); }

const Task kTasks[] = {
    {"Help", {"ShellOpen " + BuildSettings::HelpPage}, {}},
    {"help", {}, {}},
    {"StartScreensaver", {"StartScreenSaver "}, {}},
    {"ChangeUserName", {}, {"MessageChangeUserName"}},
    {"CreateAppShortcut", {}, {"MessageShortcutCreated"}},
    {"NoSuchTask", {}, {}},
};

class TaskTable : public CommandTest, public ::testing::WithParamInterface<Task> {};

TEST_P(TaskTable, RunsTheTaskNamedExactly) {
  const Task &c = GetParam();
  TextMainSetByCode(p, "a." + c.name);
  // One Close answer is queued for each message the task is expected to show.
  for (int i = 0; i < c.messagesShown.size(); ++i)
    messages.Answer(MessageReply::Close);
  MainRunCommand(p, "a.", c.name);
  EXPECT_EQ(Launches(), c.launches);
  EXPECT_EQ(MessagesShown(), c.messagesShown);
  EXPECT_EQ(TextMain.Text(), "");
}

INSTANTIATE_TEST_SUITE_P(Executor, TaskTable, ::testing::ValuesIn(kTasks));

TEST_F(CommandTest, HelpClosesTheHelpWindowBeforeOpeningThePage) {
  // -1 marks the help window as shown; the Help task unloads it and sets 0 before opening the
  // page.
  p.windows.HelpShown = -1;
  MainRunCommand(p, "a.", "Help");
  EXPECT_EQ(p.windows.HelpShown, 0);
  EXPECT_TRUE(ui.calls.contains("UnloadHelp"));
  EXPECT_EQ(Launches(), QStringList{"ShellOpen " + BuildSettings::HelpPage});
}

TEST_F(CommandTest, AHelpPageThatNothingOpensIsNamed) {
  fake.launcher.shellOpenResult = 31;
  messages.Answer(MessageReply::OK);
  MainRunCommand(p, "a.", "Help");
  EXPECT_EQ(MessagesShown(), QStringList{"MessageNoProgramOpens"});
}

TEST_F(CommandTest, TheDesktopShortcutIsCreatedWithItsHotKeyAndIconAndDeletedAgain) {
  messages.Answer(MessageReply::OK);
  // OK answers the "created" message.
  MainRunCommand(p, "a.", "CreateAppShortcut");
  ASSERT_EQ(fake.shell.shortcuts.size(), 1u);
  const platform::Shortcut &s = fake.shell.shortcuts.front();
  // The name this desktop takes for a launcher.
  EXPECT_EQ(s.FullName, "C:\\Users\\tester\\Desktop\\Pexolar.desktop");
  EXPECT_EQ(s.TargetPath, "C:\\Pexolar\\Pexolar.exe");
  EXPECT_EQ(s.WindowStyle, 1);
  EXPECT_EQ(s.Hotkey, "CTRL+SHIFT+L");
  // The program's icon, written beside its settings as a picture the desktop can show.
  const QString icon = "C:\\Tolvane\\Tolva Apps\\Pexolar\\Pexolar.png";
  EXPECT_EQ(s.IconLocation, icon + ", 0");
  EXPECT_TRUE(fake.fs.Content(icon).value_or(QByteArray()).startsWith("\x89PNG"));
  EXPECT_EQ(s.Description, "Pexolar");
  EXPECT_EQ(s.WorkingDirectory, "C:\\Pexolar\\");

  messages.Answer(MessageReply::OK);
  // Deletes the same file named in FullName, then confirms with its own message.
  MainRunCommand(p, "a.", "DeleteAPPShortcut");
  EXPECT_FALSE(fake.fs.HasFile(s.FullName));
  EXPECT_EQ(MessagesShown(), (QStringList{"MessageShortcutCreated", "MessageShortcutDeleted"}));
}

// Without a desktop folder the shortcut would land at the root of the current drive.
TEST_F(CommandTest, NoShortcutIsWrittenWithoutADesktopFolder) {
  // Removing Desktop from the special folders is reported as a bug, and nothing is written.
  fake.shell.specialFolders.erase("Desktop");
  messages.Answer(MessageReply::Cancel);
  MainRunCommand(p, "a.", "CreateAppShortcut");
  EXPECT_TRUE(fake.shell.shortcuts.empty());
  EXPECT_EQ(MessagesShown(), QStringList{"Pexolar:Bug:StartShortcutCrea"});
}

} // namespace
