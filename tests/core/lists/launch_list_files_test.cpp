// The eight list files: reading at start-up, writing at exit, and the "#" that stands for the
// program's removable drive.

#include "core/data/file_saves.h"
#include "core/lists/launch_list_read.h"
#include "core/lists/launch_list_write.h"
#include "tests/core/lists/launch_list_test_support.h"
#include "tests/support/program_fixture.h"

namespace {

const QString Travelling = "E:\\Tolvane\\Tolva Apps\\Pexolar\\";
const QString PerComputer = "E:\\Tolvane\\TESTPC\\Pexolar\\";

QByteArray Lines(const QStringList &lines) { return (lines.join("\r\n") + "\r\n").toUtf8(); }

// The program runs from removable drive E:, whose data folders hold the list files.
class ListFiles : public ProgramTest {
protected:
  ListFiles() {
    fake.drives.SetDrive('E', platform::Removable);
    p.start.RunningFromRemovable = -1;
    p.start.ProgramDriveLetter = "E";
    p.start.ProgramDriveLetterUpper = "E";
    p.settings.ListFilePath = PerComputer + "ListFile.Tolvane";
    p.settings.ListFoldPath = PerComputer + "ListFold.Tolvane";
    p.settings.ListProgPath = PerComputer + "ListProg.Tolvane";
    p.settings.ListMailPath = Travelling + "ListMail.Tolvane";
    p.settings.ListWebPath = Travelling + "ListWeb.Tolvane";
    p.settings.ListUSBFilePath = Travelling + "ListUSBFile.Tolvane";
    p.settings.ListUSBFoldPath = Travelling + "ListUSBFold.Tolvane";
    p.settings.ListUSBProgPath = Travelling + "ListUSBProg.Tolvane";
    p.settings.SetFilePath = PerComputer + "Set.Tolvane";
    p.settings.COMDataPath = Travelling + "COMData.Tolvane";
    p.settings.USBDataPath = Travelling + "USBData.Tolvane";
    fake.fs.PutFolder(Travelling);
    fake.fs.PutFolder(PerComputer);
    fake.fs.PutFile("C:\\Tools\\calc.exe", {});
    fake.fs.PutFile("C:\\Tools\\zip.exe", {});
    fake.fs.PutFile("E:\\Tools\\calc.exe", {});
    fake.fs.PutFile("E:\\Tools\\edit.exe", {});
    fake.fs.PutFolder("C:\\Docs");
    fake.fs.PutFolder("E:\\Music");
  }
};

TEST_F(ListFiles, ReadingOffersOnlyItemsWhoseTargetIsThereButEveryAddress) {
  fake.fs.PutFile(p.settings.ListProgPath,
                  Lines({R"("Calc","C:\Tools\calc.exe")", R"("Gone","C:\Tools\gone.exe")",
                         R"("Zip","C:\Tools\zip.exe")"}));
  fake.fs.PutFile(p.settings.ListFoldPath, Lines({R"("Docs","C:\Docs")", R"("Old","C:\Old")",
                                                  R"("File","C:\Tools\zip.exe")"}));
  fake.fs.PutFile(p.settings.ListMailPath, Lines({R"("Bob","not an address")"}));
  ActionLaunchListGet(p, GroupProgram);
  ActionLaunchListGet(p, GroupFolder);
  ActionLaunchListGet(p, GroupEmail);
  const QStringList programs = {"Calc=C:\\Tools\\calc.exe", "Zip=C:\\Tools\\zip.exe"};
  EXPECT_EQ(Entries(p.lists.ListItem[GroupProgram]), programs);
  EXPECT_EQ(Entries(p.lists.HDDItem[GroupProgram]), programs);
  EXPECT_EQ(Entries(p.lists.ListItem[GroupFolder]), QStringList({"Docs=C:\\Docs"}));
  EXPECT_EQ(Entries(p.lists.ListItem[GroupEmail]), QStringList({"Bob=not an address"}));
  EXPECT_TRUE(messages.shown.empty());
}

TEST_F(ListFiles, ReadingPutsEachPathAtItsNameWhateverTheFileOrder) {
  fake.fs.PutFile(p.settings.ListWebPath,
                  Lines({R"("zeta","https://z.example/")", R"("Alpha","https://a.example/")",
                         R"("mid","https://m.example/")"}));
  ActionLaunchListGet(p, GroupWebURL);
  EXPECT_EQ(Entries(p.lists.ListItem[GroupWebURL]),
            QStringList(
                {"Alpha=https://a.example/", "mid=https://m.example/", "zeta=https://z.example/"}));
}

TEST_F(ListFiles, AMissingFileLeavesTheListEmptyWithoutAMessage) {
  ActionLaunchListGet(p, GroupFile);
  ActionLaunchListGetUSB(p, GroupFile);
  EXPECT_EQ(p.lists.ListItem[GroupFile].Count(), 0);
  EXPECT_TRUE(messages.shown.empty());
}

// The stored count and the records in the file disagree, as a killed exit leaves them (the list
// written, its count not yet): the file's own records are the truth, and no damage is reported.
struct CountCase {
  const char *what;
  bool removable;
  int last; // the stored count
};

class CountMismatch : public ListFiles, public testing::WithParamInterface<CountCase> {};

TEST_P(CountMismatch, TheFilesOwnRecordsAreReadWithoutAReport) {
  const CountCase &c = GetParam();
  const QByteArray records =
      Lines({R"("Calc","#:\Tools\calc.exe")", R"("Edit","#:\Tools\edit.exe")"})
          .replace("#:", c.removable ? "#:" : "E:");
  fake.fs.PutFile(c.removable ? p.settings.ListUSBProgPath : p.settings.ListProgPath, records);
  (c.removable ? p.settings.LastIndexUSBProg : p.settings.LastIndexProg) = c.last;
  ActionLaunchListsLoad(p);
  EXPECT_EQ(Entries(p.lists.ListItem[GroupProgram]),
            QStringList({"Calc=E:\\Tools\\calc.exe", "Edit=E:\\Tools\\edit.exe"}));
  EXPECT_TRUE(messages.shown.empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, CountMismatch,
                         testing::Values(CountCase{"fixed_count_past_the_file", false, 3},
                                         CountCase{"fixed_count_short_of_the_file", false, 0},
                                         CountCase{"fixed_count_of_an_emptied_list", false, -1},
                                         CountCase{"removable_count_past_the_file", true, 2},
                                         CountCase{"removable_count_short_of_the_file", true, 0},
                                         CountCase{"removable_count_of_an_emptied_list", true, -1}),
                         [](const testing::TestParamInfo<CountCase> &c) {
                           return std::string(c.param.what);
                         });

TEST_F(ListFiles, RemovableDriveItemsTravelWithHashInPlaceOfTheLetterByteForByte) {
  const QByteArray file = "\"Calc\",\"#:\\Tools\\calc.exe\"\r\n";
  fake.fs.PutFile(p.settings.ListUSBProgPath, file);
  ActionLaunchListGetUSB(p, GroupProgram);
  EXPECT_EQ(Entries(p.lists.USBItem[GroupProgram]), QStringList({"Calc=E:\\Tools\\calc.exe"}));
  EXPECT_EQ(Entries(p.lists.ListItem[GroupProgram]), QStringList({"Calc=E:\\Tools\\calc.exe"}));

  p.lists.USBItem[GroupProgram].Insert("Edit", "E:\\Tools\\edit.exe");
  ActionLaunchListsSaveUSB(p);
  EXPECT_EQ(fake.fs.Content(p.settings.ListUSBProgPath),
            file + "\"Edit\",\"#:\\Tools\\edit.exe\"\r\n");
  EXPECT_EQ(p.settings.LastIndexUSBProg, 1);
}

TEST_F(ListFiles, OnlyTheDriveLetterInItsOwnCaseBecomesHash) {
  p.lists.USBItem[GroupFolder].Insert("Lower", "e:\\Music");
  p.lists.USBItem[GroupFolder].Insert("Upper", "E:\\Music");
  p.lists.USBItem[GroupFolder].Insert("Hash", "#:\\Music");
  ActionLaunchListSaveUSB(p, "1");
  EXPECT_EQ(fake.fs.Content(p.settings.ListUSBFoldPath),
            Lines({R"("Hash","#:\Music")", R"("Lower","e:\Music")", R"("Upper","#:\Music")"}));
}

TEST_F(ListFiles, TheRemovableDriveReaderStopsAtAnEmptyField) {
  for (const char *empty : {R"("","#:\Tools\edit.exe")", R"("Edit","")"}) {
    SCOPED_TRACE(empty);
    // Each file as a start of its own would read it.
    p.lists.USBItem[GroupProgram].Clear();
    p.lists.ListItem[GroupProgram].Clear();
    p.lists.DamagedFiles.clear();
    fake.fs.PutFile(p.settings.ListUSBProgPath,
                    Lines({R"("Calc","#:\Tools\calc.exe")", R"("Calc2","#:\Tools\calc.exe")", empty,
                           R"("Edit","#:\Tools\edit.exe")"}));
    ActionLaunchListGetUSB(p, GroupProgram);
    EXPECT_EQ(Entries(p.lists.USBItem[GroupProgram]),
              QStringList({"Calc=E:\\Tools\\calc.exe", "Calc2=E:\\Tools\\calc.exe"}));
  }
  EXPECT_TRUE(messages.shown.empty());
}

// The same name on the fixed-drive list and the drive's own list (the drive was used on another
// computer): each stays beside its own path, and a case variant between them keeps its own.
TEST_F(ListFiles, TheSameNameFromBothFilesKeepsEveryPathBesideItsName) {
  fake.fs.PutFile(p.settings.ListProgPath,
                  Lines({R"("CALC","C:\Tools\zip.exe")", R"("Calc","C:\Tools\calc.exe")"}));
  fake.fs.PutFile(p.settings.ListUSBProgPath, Lines({R"("CALC","#:\Tools\calc.exe")"}));
  ActionLaunchListGet(p, GroupProgram);
  ActionLaunchListGetUSB(p, GroupProgram);
  EXPECT_EQ(Entries(p.lists.ListItem[GroupProgram]),
            QStringList({"CALC=C:\\Tools\\zip.exe", "Calc=C:\\Tools\\calc.exe",
                         "CALC=E:\\Tools\\calc.exe"}));
}

// A record that cannot be read between two good ones: skipped, and the record after it keeps its
// own name and path. The file is repaired at once: kept whole beside it, then written with the
// records read, and its count follows; the user is told in plain words, and no bug is offered.
struct BrokenCase {
  const char *what;
  QByteArray broken; // one or more lines between the good records
};

class BrokenRecord : public ListFiles, public testing::WithParamInterface<BrokenCase> {};

TEST_P(BrokenRecord, IsSkippedTheRecordsAfterItKeepTheirOwnPathsAndTheFileIsRepaired) {
  const BrokenCase &c = GetParam();
  const QByteArray damaged =
      "\"Alpha\",\"https://a.example/\"\r\n" + c.broken + "\r\n\"Zeta\",\"https://z.example/\"\r\n";
  fake.fs.PutFile(p.settings.ListWebPath, damaged);
  messages.Answer(MessageReply::OK);
  ActionLaunchListGet(p, GroupWebURL);
  EXPECT_EQ(Entries(p.lists.ListItem[GroupWebURL]),
            QStringList({"Alpha=https://a.example/", "Zeta=https://z.example/"}));
  EXPECT_EQ(fake.fs.Content(p.settings.ListWebPath),
            Lines({R"("Alpha","https://a.example/")", R"("Zeta","https://z.example/")"}));
  EXPECT_EQ(fake.fs.Content(p.settings.ListWebPath + ".damaged"), damaged);
  EXPECT_EQ(fake.fs.Content(p.settings.COMDataPath), Lines({"2", "-1", "1"}));
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].key, "MessageListFileRepaired");
  EXPECT_TRUE(messages.shown[0].text.contains(p.settings.ListWebPath + "\r\n"));
  EXPECT_TRUE(messages.shown[0].text.endsWith(p.settings.ListWebPath + ".damaged"));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenRecord,
    testing::Values(BrokenCase{"unbalanced_quote", R"("Mid,"https://m.example/")"},
                    BrokenCase{"no_comma", R"("Mid""https://m.example/")"},
                    BrokenCase{"path_quote_not_closed", R"("Mid","https://m.example/)"},
                    BrokenCase{"name_only", R"("Mid")"},
                    BrokenCase{"third_field", R"("Mid","https://m.example/","x")"},
                    BrokenCase{"quote_inside_a_bare_field", R"(Mid"x,"https://m.example/")"},
                    BrokenCase{"line_end_inside_a_name",
                               "\"Two\r\nlines\",\"https://m.example/\""}),
    [](const testing::TestParamInfo<BrokenCase> &c) { return std::string(c.param.what); });

// The damage a killed writer of another program or a failing stick leaves: a last record cut off
// in its path, a long line that holds no record. Repaired at the first start; the next one finds
// nothing to say.
TEST_F(ListFiles, ACutLastRecordAndALongLineWithoutARecordAreRepairedOnce) {
  const QByteArray good = Lines({R"("Alpha","https://a.example/")"});
  for (const QByteArray &damage :
       {QByteArray(R"("Zeta","https://z.exa)"), QByteArray(5 * 1024 * 1024, 'x') + "\r\n"}) {
    SCOPED_TRACE(damage.size());
    fake.fs.Remove(p.settings.ListWebPath + ".damaged");
    fake.fs.PutFile(p.settings.ListWebPath, good + damage);
    for (const bool first : {true, false}) {
      p.lists = ListsState{};
      messages.shown.clear();
      if (first)
        messages.Answer(MessageReply::OK);
      ActionLaunchListGet(p, GroupWebURL);
      EXPECT_EQ(Entries(p.lists.ListItem[GroupWebURL]), QStringList({"Alpha=https://a.example/"}));
      EXPECT_EQ(fake.fs.Content(p.settings.ListWebPath), good);
      EXPECT_EQ(fake.fs.Content(p.settings.ListWebPath + ".damaged"), good + damage);
      EXPECT_EQ(messages.shown.size(), first ? 1u : 0u);
    }
  }
}

// What becomes of a file whose read found damage, and of its list, from the start to the exit.
class DamagedListAtExit : public ListFiles {
protected:
  const QByteArray damaged = "\"Alpha\",\"https://a.example/\"\r\n\"Mid,\"https://m.example/\"\r\n"
                             "\"Zeta\",\"https://z.example/\"\r\n";
  const QByteArray repaired =
      Lines({R"("Alpha","https://a.example/")", R"("Zeta","https://z.example/")"});
  QString Kept() const { return p.settings.ListWebPath + ".damaged"; }

  // The one message of the start: a plain one, or the bug offer (declined).
  void StartWith(const QByteArray &file, MessageReply reply = MessageReply::OK) {
    fake.fs.PutFile(p.settings.ListWebPath, file);
    p.settings.LastIndexWeb = 2;
    messages.Answer(reply);
    ActionLaunchListsLoad(p);
    TellFilesNotSaved(p); // as start-up does once the lists are read
    ASSERT_EQ(messages.shown.size(), 1u);
  }
  void Exit() { ActionLaunchListsSave(p); }
};

TEST_F(DamagedListAtExit, ARepairedFileIsReadAtTheNextStartWithoutAWordAndNotWrittenAgain) {
  StartWith(damaged);
  EXPECT_EQ(messages.shown[0].key, "MessageListFileRepaired");
  EXPECT_EQ(p.settings.LastIndexWeb, 1);
  Exit();

  // The next start, on the files this one left.
  p.lists = ListsState{};
  messages.shown.clear();
  fake.fs.calls.clear();
  ActionLaunchListsLoad(p);
  Exit();
  EXPECT_EQ(Entries(p.lists.ListItem[GroupWebURL]),
            QStringList({"Alpha=https://a.example/", "Zeta=https://z.example/"}));
  EXPECT_TRUE(messages.shown.empty());
  EXPECT_TRUE(fake.fs.PathsOf("WriteFile").empty());
  EXPECT_EQ(fake.fs.Content(p.settings.ListWebPath), repaired);
  EXPECT_EQ(fake.fs.Content(Kept()), damaged);
}

// A disk full at the start that found the damage: the file stays as it was and is said not to be
// saved; it is not written over until its list changes, and then it is kept first.
TEST_F(DamagedListAtExit, ARepairTheSystemRefusesLeavesTheFileUntilItsListChanges) {
  fake.fs.RefuseWrites("No space left on device");
  StartWith(damaged);
  EXPECT_EQ(messages.shown[0].key, "MessageFileNotSaved");
  EXPECT_TRUE(
      messages.shown[0].text.contains(p.settings.ListWebPath + "\r\n(No space left on device)"));
  EXPECT_EQ(fake.fs.Content(p.settings.ListWebPath), damaged);
  EXPECT_FALSE(fake.fs.HasFile(Kept()));

  fake.fs.AcceptWrites();
  Exit();
  EXPECT_EQ(fake.fs.Content(p.settings.ListWebPath), damaged);
  EXPECT_EQ(p.settings.LastIndexWeb, 2);
  EXPECT_FALSE(fake.fs.HasFile(Kept()));

  p.lists.ListItem[GroupWebURL].Insert("Mid", "https://m.example/");
  Exit();
  EXPECT_EQ(fake.fs.Content(Kept()), damaged);
  EXPECT_EQ(fake.fs.Content(p.settings.ListWebPath),
            Lines({R"("Alpha","https://a.example/")", R"("Mid","https://m.example/")",
                   R"("Zeta","https://z.example/")"}));
  EXPECT_EQ(p.settings.LastIndexWeb, 2);
  EXPECT_EQ(messages.shown.size(), 1u);
}

TEST_F(DamagedListAtExit, AFileThatCouldNotBeReadIsLeftWhateverTheRunChanges) {
  fake.fs.FailOn("ReadFile", p.settings.ListWebPath);
  StartWith(damaged);
  EXPECT_EQ(p.lists.ListItem[GroupWebURL].Count(), 0);
  Exit();
  EXPECT_EQ(fake.fs.Content(p.settings.ListWebPath), damaged);
  EXPECT_EQ(p.settings.LastIndexWeb, 2);

  // Changed: the file, which the user was told of once, still stays as it was in this run.
  p.lists.ListItem[GroupWebURL].Insert("New", "https://n.example/");
  Exit();
  EXPECT_EQ(fake.fs.Content(p.settings.ListWebPath), damaged);
  EXPECT_EQ(p.settings.LastIndexWeb, 2);
  EXPECT_FALSE(fake.fs.HasFile(Kept()));
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].key, "MessageDataFileUnreadable");
}

TEST_F(DamagedListAtExit, ARemovableDriveListEndedEarlyKeepsTheRecordsAfterTheEnd) {
  const QByteArray file =
      Lines({R"("Calc","#:\Tools\calc.exe")", R"("Blank","")", R"("Edit","#:\Tools\edit.exe")"});
  fake.fs.PutFile(p.settings.ListUSBProgPath, file);
  p.settings.LastIndexUSBProg = 2;
  ActionLaunchListsLoad(p);
  EXPECT_EQ(Entries(p.lists.USBItem[GroupProgram]), QStringList({"Calc=E:\\Tools\\calc.exe"}));
  ActionLaunchListsSaveUSB(p);
  EXPECT_EQ(fake.fs.Content(p.settings.ListUSBProgPath), file);
  EXPECT_EQ(p.settings.LastIndexUSBProg, 2);
  EXPECT_TRUE(messages.shown.empty());
}

TEST_F(ListFiles, StartUpReadsEveryListFileInOrderAndTheDrivesOwnOnlyFromIt) {
  const QByteArray item = Lines({R"("Calc","#:\Tools\calc.exe")"});
  for (const QString &file :
       {p.settings.ListFilePath, p.settings.ListFoldPath, p.settings.ListProgPath,
        p.settings.ListMailPath, p.settings.ListWebPath, p.settings.ListUSBFilePath,
        p.settings.ListUSBFoldPath, p.settings.ListUSBProgPath})
    fake.fs.PutFile(file, QByteArray(item).replace("#", "E"));
  fake.fs.PutFile(p.settings.ListUSBFoldPath, Lines({R"("Music","#:\Music")"}));
  // Whatever the counts say; the drive's own lists only while the program runs from the drive.
  p.settings.LastIndexFile = 0;
  p.settings.LastIndexFold = -1;
  p.settings.LastIndexUSBFold = -1;
  for (const bool removable : {false, true}) {
    SCOPED_TRACE(removable);
    p.start.RunningFromRemovable = removable ? -1 : 0;
    fake.fs.calls.clear();
    ActionLaunchListsLoad(p);
    std::vector<QString> read = {p.settings.ListFilePath, p.settings.ListFoldPath,
                                 p.settings.ListProgPath, p.settings.ListMailPath,
                                 p.settings.ListWebPath};
    if (removable)
      read.insert(read.end(), {p.settings.ListUSBFilePath, p.settings.ListUSBFoldPath,
                               p.settings.ListUSBProgPath});
    EXPECT_EQ(fake.fs.PathsOf("ReadFile"), read);
  }
  EXPECT_EQ(Entries(p.lists.USBItem[GroupFolder]), QStringList({"Music=E:\\Music"}));
  EXPECT_TRUE(messages.shown.empty());
}

TEST_F(ListFiles, ExitWritesEachListFromItsOwnPairAndAnEmptiedListEmpty) {
  // File: emptied this run. Folder and Email: no file, no item. Program: one item on C:, one on
  // the drive itself. Web: one item.
  fake.fs.PutFile(p.settings.ListFilePath, "\"Old\",\"C:\\old.txt\"\r\n");
  p.settings.LastIndexFile = 0;
  p.lists.HDDItem[GroupProgram].Insert("Zip", "C:\\Tools\\zip.exe");
  p.lists.USBItem[GroupProgram].Insert("Calc", "E:\\Tools\\calc.exe");
  p.lists.ListItem[GroupProgram].Insert("Zip", "C:\\Tools\\zip.exe");
  p.lists.ListItem[GroupProgram].Insert("Calc", "E:\\Tools\\calc.exe");
  p.lists.ListItem[GroupWebURL].Insert("News", "https://news.example/");

  ActionLaunchListsSave(p);

  EXPECT_EQ(fake.fs.PathsOf("WriteFile"),
            std::vector<QString>(
                {p.settings.ListFilePath, p.settings.ListProgPath, p.settings.ListWebPath}));
  EXPECT_EQ(fake.fs.Content(p.settings.ListFilePath), "");
  EXPECT_FALSE(fake.fs.HasFile(p.settings.ListFoldPath));
  EXPECT_EQ(fake.fs.Content(p.settings.ListProgPath), "\"Zip\",\"C:\\Tools\\zip.exe\"\r\n");
  EXPECT_EQ(fake.fs.Content(p.settings.ListWebPath), "\"News\",\"https://news.example/\"\r\n");
  EXPECT_EQ(p.settings.LastIndexFile, -1);
  EXPECT_EQ(p.settings.LastIndexFold, -1);
  EXPECT_EQ(p.settings.LastIndexProg, 0);
  EXPECT_EQ(p.settings.LastIndexMail, -1);
  EXPECT_EQ(p.settings.LastIndexWeb, 0);
  EXPECT_TRUE(messages.shown.empty());
}

// A write the system refuses leaves the old file whole and its count as it was, and notes the
// file with the system's reason for the caller to tell (no bug is offered); a group that does not
// exist is a bug of the caller.
struct SaveFailure {
  const char *what;
  bool removable;
  QString group;
  bool refused;
};

class FailingSave : public ListFiles, public testing::WithParamInterface<SaveFailure> {};

TEST_P(FailingSave, LeavesTheOldFileAndItsCountWhole) {
  const SaveFailure &c = GetParam();
  const QString file = c.removable ? p.settings.ListUSBFilePath : p.settings.ListMailPath;
  int &count = c.removable ? p.settings.LastIndexUSBFile : p.settings.LastIndexMail;
  fake.fs.PutFile(file, "\"Old\",\"old\"\r\n");
  count = 0;
  p.lists.ListItem[GroupEmail].Insert("Bob", "bob@example.com");
  p.lists.ListItem[GroupEmail].Insert("Cyd", "cyd@example.com");
  p.lists.USBItem[GroupFile].Insert("Song", "E:\\song.mp3");
  p.lists.USBItem[GroupFile].Insert("Tune", "E:\\tune.mp3");
  if (c.refused)
    fake.fs.RefuseWrites("Read-only file system", file);
  else
    messages.Answer(MessageReply::Cancel);
  if (c.removable)
    ActionLaunchListSaveUSB(p, c.group);
  else
    ActionLaunchListSave(p, c.group.toInt());
  if (c.refused) {
    EXPECT_TRUE(messages.shown.empty());
    ASSERT_TRUE(p.settings.FilesNotSaved.contains(file));
    EXPECT_EQ(p.settings.FilesNotSaved.at(file).reason, "Read-only file system");
  } else {
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].key, "Pexolar:Bug:ActionLaunchListSaveUSB");
  }
  EXPECT_EQ(fake.fs.Content(file), "\"Old\",\"old\"\r\n");
  EXPECT_EQ(count, 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, FailingSave,
                         testing::Values(SaveFailure{"write_refused", false, "3", true},
                                         SaveFailure{"removable_write_refused", true, "0", true},
                                         SaveFailure{"removable_group_unknown", true, "3", false}),
                         [](const testing::TestParamInfo<SaveFailure> &c) {
                           return std::string(c.param.what);
                         });

} // namespace
