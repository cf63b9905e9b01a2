// Every change the user makes is on disk before the program waits for the next event: only the
// files the change touched, each list before the file of its count, byte for byte. A write the
// system refuses is told once in plain words, costs nothing on disk, and is made with a later
// change once its cause is gone.

#include "core/data/file_saves.h"
#include "core/data/save_changes.h"
#include "core/data/settings.h"
#include "core/data/settings_counts.h"
#include "core/family/family.h"
#include "core/lists/launch_list_add.h"
#include "core/lists/launch_list_read.h"
#include "core/lists/launch_list_remove.h"
#include "core/lists/launch_list_rename.h"
#include "core/lists/launch_list_web.h"
#include "core/messages/messages.h"
#include "tests/core/data/data_files_fixture.h"
#include "tests/support/crlf_lines.h"

#include <functional>

namespace {

const QByteArray Calc = R"("Calc","C:\Tools\calc.exe")";
const QByteArray Zip = R"("Zip","C:\Tools\zip.exe")";
const QByteArray Alpha = R"("Alpha","https://a.example/")";
const QByteArray Docs = R"("Docs","https://d.example/")";
const QByteArray OwnLine = R"("Pexolar","Launcher",223100123,"C:\Pexolar\")";

// Set.Tolvane on C: with the Program list's last index, the option bits, the remembered folder and
// the theme.
QByteArray SetFile(int lastIndexProg, int bits = 57, const QByteArray &folder = "", int theme = 0) {
  return CrLfLines({"10", QByteArray::number(bits), "1200", "2400", "\"" + folder + "\"", "-1",
                    "-1", QByteArray::number(lastIndexProg), "8", "2", QByteArray::number(theme)});
}
QByteArray Family(const QByteArray &first) {
  return CrLfLines({"7", "0", "-1", "\"\"", "\"" + first + "\"", "\"\"", "\"\"", "\"\""});
}

// A registered copy on C: whose run has started: its Program list holds Calc, its Web URL list
// Alpha, its Email list nothing.
class SavedAsItChanges : public DataFilesTest {
protected:
  SavedAsItChanges() {
    Lay(0);
    const SettingsState &s = p.settings;
    fake.fs.PutFile("C:\\Tools\\calc.exe", "x");
    fake.fs.PutFile("C:\\Tools\\zip.exe", "x");
    fake.fs.PutFile(s.FamilyFilePath, Family("Ann"));
    fake.fs.PutFile(s.GuruFilePath, CrLfLines({OwnLine}));
    fake.fs.PutFile(s.SetFilePath, SetFile(0));
    fake.fs.PutFile(s.COMDataPath, CrLfLines({"2", "-1", "0"}));
    fake.fs.PutFile(s.ListProgPath, CrLfLines({Calc}));
    fake.fs.PutFile(s.ListWebPath, CrLfLines({Alpha}));
    p.start.StartingUp = -1;
    FamilyStart(p);
    ControlComDataGet(p);
    ControlDataGet(p, 0);
    ActionLaunchListsLoad(p);
    p.start.StartingUp = 0;
    p.ui.ShowMain();
    fake.fs.calls.clear();
  }

  void AddWebPage(const QString &url, const QString &name) { AddWeb(p, ui, url, name); }

public:
  // Types the address and the name into the web pane's boxes and presses Enter.
  static void AddWeb(Program &run, FakeUi &bar, const QString &url, const QString &name) {
    bar.textWebUrl = url;
    bar.textWebName = name;
    MainAddWebURL(run);
  }
};

// A change, in the words of the user, and the files it writes at once, in order.
struct ChangeCase {
  const char *what;
  std::function<void(Program &, FakeUi &, MessageRecorder &)> change;
  std::vector<std::pair<QString SettingsState::*, QByteArray>> writes;
};

void PrintTo(const ChangeCase &c, std::ostream *os) { *os << c.what; }

class EachChange : public SavedAsItChanges, public testing::WithParamInterface<ChangeCase> {};

TEST_P(EachChange, WritesTheFilesItTouchedAtOnceEachListBeforeItsCount) {
  const ChangeCase &c = GetParam();
  c.change(p, ui, messages);
  QList<std::pair<QString, QByteArray>> expected;
  for (const auto &[file, content] : c.writes) {
    expected.append({p.settings.*file, content});
  }
  EXPECT_EQ(TakeWrites(), expected);
  EXPECT_TRUE(messages.shown.empty());
  // What is on disk is all there is: the exit writes nothing more but the bar's place.
  SaveChangesNow(p);
  EXPECT_TRUE(TakeWrites().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Changes, EachChange,
    testing::Values(
        ChangeCase{"AnItemAddedInTheAddItemPane",
                   [](Program &run, FakeUi &, MessageRecorder &) {
                     run.windows.BrowseTypeOption = AddTypeProgram;
                     ActionListAddNew(run, "Zip", "C:\\Tools\\zip.exe", platform::Fixed, "exe");
                   },
                   {{&SettingsState::ListProgPath, CrLfLines({Calc, Zip})},
                    {&SettingsState::SetFilePath, SetFile(1)}}},
        ChangeCase{"AWebPageAddedInTheWebPane",
                   [](Program &run, FakeUi &bar, MessageRecorder &) {
                     SavedAsItChanges::AddWeb(run, bar, "https://d.example/", "Docs");
                   },
                   {{&SettingsState::ListWebPath, CrLfLines({Alpha, Docs})},
                    {&SettingsState::COMDataPath, CrLfLines({"2", "-1", "1"})}}},
        ChangeCase{
            "AnItemRenamed",
            [](Program &run, FakeUi &, MessageRecorder &) {
              ActionListRename(run, GroupProgram, "Calculator", 0);
            },
            {{&SettingsState::ListProgPath, CrLfLines({R"("Calculator","C:\Tools\calc.exe")"})}}},
        ChangeCase{
            "AnItemRemoved",
            [](Program &run, FakeUi &, MessageRecorder &) {
              RemoveListedItem(run, GroupProgram, "Calc", "C:\\Tools\\calc.exe");
            },
            {{&SettingsState::ListProgPath, ""}, {&SettingsState::SetFilePath, SetFile(-1)}}},
        ChangeCase{
            "AGroupEmptiedByDeleteAll",
            [](Program &run, FakeUi &, MessageRecorder &) { RemoveAllListed(run, GroupWebURL); },
            {{&SettingsState::ListWebPath, ""},
             {&SettingsState::COMDataPath, CrLfLines({"2", "-1", "-1"})}}},
        ChangeCase{"PreferencesSaved",
                   [](Program &run, FakeUi &, MessageRecorder &) {
                     run.settings.OptionBits = 25;
                     SaveChangesNow(run);
                   },
                   {{&SettingsState::SetFilePath, SetFile(0, 25)}}},
        ChangeCase{"AThemeChosen",
                   [](Program &run, FakeUi &, MessageRecorder &) {
                     run.theme.ThemeIndex = 4;
                     SaveChangesNow(run);
                   },
                   {{&SettingsState::SetFilePath, SetFile(0, 57, "", 4)}}},
        ChangeCase{"TheUsersNamesChanged",
                   [](Program &run, FakeUi &, MessageRecorder &replies) {
                     replies.Answer({MessageReply::OK, {"Bea", "", ""}, {}});
                     run.message.MessageKey = "MessageChangeUserName";
                     MessageProcess(run);
                     replies.shown.clear();
                   },
                   {{&SettingsState::FamilyFilePath, Family("Bea")}}},
        // The folder the Add Item / Open pane shows follows the use of the program: it waits for
        // the exit, and a later change of the user's takes it along.
        ChangeCase{"OnlyTheRememberedFolderChanged",
                   [](Program &run, FakeUi &, MessageRecorder &) {
                     run.settings.BrowseLastFolder = "C:\\Tools";
                     SaveChangesNow(run);
                   },
                   {}},
        ChangeCase{"AThemeChosenAfterTheFolderChanged",
                   [](Program &run, FakeUi &, MessageRecorder &) {
                     run.settings.BrowseLastFolder = "C:\\Tools";
                     run.theme.ThemeIndex = 4;
                     SaveChangesNow(run);
                   },
                   {{&SettingsState::SetFilePath, SetFile(0, 57, "C:\\Tools", 4)}}},
        ChangeCase{"NothingChanged",
                   [](Program &run, FakeUi &, MessageRecorder &) { SaveChangesNow(run); },
                   {}}),
    [](const testing::TestParamInfo<ChangeCase> &c) { return std::string(c.param.what); });

// A write the system refuses, by its cause: what the test does to the disk and the reason the
// system gives.
struct RefusalCase {
  const char *what;
  std::function<void(platform::fake::FakeFileSystem &, const QString &file)> cause;
  std::function<void(platform::fake::FakeFileSystem &, const QString &file)> cure;
  const char *reason;
};

void PrintTo(const RefusalCase &c, std::ostream *os) { *os << c.what; }

class RefusedSave : public SavedAsItChanges, public testing::WithParamInterface<RefusalCase> {};

TEST_P(RefusedSave, IsToldOnceInPlainWordsCostsNothingOnDiskAndIsMadeOnceTheCauseIsGone) {
  const RefusalCase &c = GetParam();
  const SettingsState &s = p.settings;
  const QString list = s.ListWebPath;
  c.cause(fake.fs, list);
  messages.Answer(MessageReply::OK);
  AddWebPage("https://d.example/", "Docs");

  EXPECT_EQ(fake.fs.Content(s.COMDataPath), CrLfLines({"2", "-1", "0"}));
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].key, "MessageFileNotSaved");
  EXPECT_EQ(messages.shown[0].cancelEnabled, false);
  EXPECT_TRUE(messages.shown[0].text.contains(list + "\r\n(" + c.reason + ")"))
      << messages.shown[0].text.toStdString();
  EXPECT_EQ(p.lists.ListItem[GroupWebURL].Count(), 2);

  // Refused again: nothing more is said.
  AddWebPage("https://e.example/", "Eve");
  EXPECT_EQ(messages.shown.size(), 1u);

  c.cure(fake.fs, list);
  fake.fs.calls.clear();
  RemoveListedItem(p, GroupWebURL, "Alpha", "https://a.example/");
  EXPECT_EQ(fake.fs.PathsOf("WriteFile"), (std::vector<QString>{list, s.COMDataPath}));
  EXPECT_EQ(fake.fs.Content(list), CrLfLines({Docs, R"("Eve","https://e.example/")"}));
  EXPECT_EQ(fake.fs.Content(s.COMDataPath), CrLfLines({"2", "-1", "1"}));
  EXPECT_EQ(messages.shown.size(), 1u);
  EXPECT_TRUE(s.FilesNotSaved.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Causes, RefusedSave,
    testing::Values(
        RefusalCase{"DiskFull",
                    [](platform::fake::FakeFileSystem &fs, const QString &) {
                      fs.RefuseWrites("No space left on device");
                    },
                    [](platform::fake::FakeFileSystem &fs, const QString &) { fs.AcceptWrites(); },
                    "No space left on device"},
        RefusalCase{"DataFolderMadeReadOnly",
                    [](platform::fake::FakeFileSystem &fs, const QString &) {
                      fs.RefuseWrites("Read-only file system");
                    },
                    [](platform::fake::FakeFileSystem &fs, const QString &) { fs.AcceptWrites(); },
                    "Read-only file system"},
        RefusalCase{
            "AFolderInTheFilesPlace",
            [](platform::fake::FakeFileSystem &fs, const QString &file) {
              fs.Remove(file);
              fs.PutFolder(file);
            },
            [](platform::fake::FakeFileSystem &fs, const QString &file) { fs.Remove(file); },
            "Is a directory"},
        RefusalCase{"TheFileMadeReadOnly",
                    [](platform::fake::FakeFileSystem &fs, const QString &file) {
                      fs.SetAttributes(file, platform::Attr::Archive | platform::Attr::ReadOnly);
                    },
                    [](platform::fake::FakeFileSystem &fs, const QString &file) {
                      fs.SetAttributes(file, platform::Attr::Archive);
                    },
                    "Permission denied"}),
    [](const testing::TestParamInfo<RefusalCase> &c) { return std::string(c.param.what); });

// A list file left alone at the start that found it (unreadable, or another user's): the change
// to its list is never written over it, nor is it copied, and nothing is said of it beyond the
// start's one message, neither at the change nor at the exit.
struct LeftAloneCase {
  const char *what;
  std::function<void(platform::fake::FakeFileSystem &, const QString &file)> cause;
  const char *told;
};

void PrintTo(const LeftAloneCase &c, std::ostream *os) { *os << c.what; }

class LeftAloneList : public SavedAsItChanges, public testing::WithParamInterface<LeftAloneCase> {};

TEST_P(LeftAloneList, IsNeitherWrittenNorCopiedByAChangeOrTheExit) {
  const LeftAloneCase &c = GetParam();
  const SettingsState &s = p.settings;
  const QString list = s.ListWebPath;
  // The next start, on a list file that cannot be used.
  c.cause(fake.fs, list);
  messages.Answer(MessageReply::OK);
  AtStartSetFileFolder(p, 0);
  p.lists = ListsState{};
  ActionLaunchListsLoad(p);
  TellFilesNotSaved(p);
  fake.fs.calls.clear();

  AddWebPage("https://d.example/", "Docs");
  SaveUnwrittenAtExit(p);
  TellFilesNotSavedAtExit(p);
  EXPECT_TRUE(TakeWrites().isEmpty());
  EXPECT_EQ(fake.fs.Content(list), CrLfLines({Alpha}));
  EXPECT_FALSE(fake.fs.HasFile(list + ".damaged"));
  EXPECT_EQ(fake.fs.Content(s.COMDataPath), CrLfLines({"2", "-1", "0"}));
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].key, c.told);
}

INSTANTIATE_TEST_SUITE_P(
    Causes, LeftAloneList,
    testing::Values(LeftAloneCase{"Unreadable",
                                  [](platform::fake::FakeFileSystem &fs, const QString &file) {
                                    fs.FailOn("ReadFile", file);
                                  },
                                  "MessageDataFileUnreadable"},
                    LeftAloneCase{"OfAnotherUser",
                                  [](platform::fake::FakeFileSystem &fs, const QString &file) {
                                    fs.SetOwnedByAnotherUser(file);
                                  },
                                  "MessageDataOfAnotherUser"}),
    [](const testing::TestParamInfo<LeftAloneCase> &c) { return std::string(c.param.what); });

// Refused while the file's list and another one changed: the other one is written, and its count
// file follows it; the count of the list refused stays with what its file holds.
TEST_F(SavedAsItChanges, ARefusedListLeavesItsCountWithWhatItsFileHolds) {
  const SettingsState &s = p.settings;
  fake.fs.RefuseWrites("No space left on device", s.ListWebPath);
  p.lists.ListItem[GroupEmail].Insert("Bob", "bob@example.org");
  messages.Answer(MessageReply::OK);
  AddWebPage("https://d.example/", "Docs");
  EXPECT_EQ(fake.fs.PathsOf("WriteFile"),
            (std::vector<QString>{s.ListMailPath, s.ListWebPath, s.COMDataPath}));
  EXPECT_EQ(fake.fs.Content(s.ListMailPath), CrLfLines({R"("Bob","bob@example.org")"}));
  EXPECT_EQ(fake.fs.Content(s.ListWebPath), CrLfLines({Alpha}));
  EXPECT_EQ(fake.fs.Content(s.COMDataPath), CrLfLines({"2", "0", "0"}));
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_FALSE(messages.shown[0].text.contains(s.COMDataPath));
}

// The name given at the first start, refused: said once before the bar shows, and written with the
// next change.
TEST_F(SavedAsItChanges, ARefusedFamilyFileIsWrittenWithTheNextChange) {
  const SettingsState &s = p.settings;
  fake.fs.RefuseWrites("Read-only file system", s.FamilyFilePath);
  messages.Answer({MessageReply::OK, {"Bea", "", ""}, {}});
  messages.Answer(MessageReply::OK);
  p.message.MessageKey = "MessageChangeUserName";
  MessageProcess(p);
  ASSERT_EQ(messages.shown.size(), 2u);
  EXPECT_EQ(messages.shown[1].key, "MessageFileNotSaved");
  EXPECT_EQ(fake.fs.Content(s.FamilyFilePath), Family("Ann"));

  fake.fs.AcceptWrites();
  fake.fs.calls.clear();
  p.theme.ThemeIndex = 2;
  SaveChangesNow(p);
  EXPECT_EQ(fake.fs.PathsOf("WriteFile"), (std::vector<QString>{s.SetFilePath, s.FamilyFilePath}));
  EXPECT_EQ(fake.fs.Content(s.FamilyFilePath), Family("Bea"));
}

} // namespace
