// A damaged or unreadable data file, a whole start and the exit: every record that could be read
// is still in its file afterwards, byte for byte where nothing changed.

#include "core/program.h"
#include "core/startup/startup.h"
#include "tests/support/crlf_lines.h"
#include "tests/support/fake/fake_platform.h"
#include "tests/support/message_recorder.h"
#include "windows/program_ui.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <ostream>

namespace {

const QString Family = "C:\\Tolvane\\Brenmoor\\";
const QString Data = "C:\\Tolvane\\Tolva Apps\\Pexolar\\";

const QByteArray OwnLine = R"("Pexolar","Launcher",223100123,"C:\Pexolar\")";
const QByteArray Registered =
    CrLfLines({"7", "0", "-1", "\"\"", "\"Ann\"", "\"\"", "\"\"", "\"\""});
// Set.Tolvane as the exit writes it back unchanged: the bar where it was, the last indexes of
// the File, Folder and Program lists 0, -1 and 2.
const QByteArray Settings =
    CrLfLines({"10", "57", "1200", "1200", "\"\"", "0", "-1", "2", "8", "2", "0"});
const QByteArray Counts = CrLfLines({"2", "2", "2"});
const QByteArray Web = CrLfLines({R"("Alpha","https://a.example/")", R"("Mid,"https://m.example/")",
                                  R"("Zeta","https://z.example/")"});
const QByteArray Mail = CrLfLines(
    {R"("Ann","ann@example.org")", R"("Bob""bob@example.org")", R"("Cyd","cyd@example.org")"});
const QByteArray Programs =
    CrLfLines({R"("Calc","C:\Tools\calc.exe")", R"("Edit","C:\Tools\edit.exe")",
               R"("Zip","C:\Tools\zip.exe")"});
const QByteArray Files = CrLfLines({R"("Notes","C:\Docs\notes.txt")"});
const QByteArray IntactWeb =
    CrLfLines({R"("Alpha","https://a.example/")", R"("Beta","https://b.example/")",
               R"("Zeta","https://z.example/")"});

struct DamageCase {
  const char *what;
  std::map<QString, QByteArray> files; // the data files that differ from the registered start
  QStringList unreadable;              // files whose read fails
  QStringList shown; // the messages of the start, in order: bug offers (answered No) or plain
  std::function<void(Program &)> duringRun;
  std::map<QString, std::optional<QByteArray>> after; // expected content; nullopt: no such file
  // What stands there is another user's (a file, a folder, a link of theirs or leading to theirs).
  QStringList ownedByAnotherUser = {};
};

void PrintTo(const DamageCase &c, std::ostream *os) { *os << c.what; }

class DamagedFile : public testing::TestWithParam<DamageCase> {
protected:
  DamagedFile() {
    fake.system.appFolder = "C:\\Pexolar";
    fake.fs.PutFile("C:\\Pexolar\\Pexolar.exe", "program");
    for (const char *target : {"C:\\Tools\\calc.exe", "C:\\Tools\\edit.exe", "C:\\Tools\\zip.exe",
                               "C:\\Docs\\notes.txt"}) {
      fake.fs.PutFile(target, "x");
    }
    fake.fs.PutFile(Family + "Brenmoor.Tolvane", Registered);
    fake.fs.PutFile(Family + "Guru.Tolvane", CrLfLines({OwnLine}));
    fake.fs.PutFile(Data + "Set.Tolvane", Settings);
    fake.fs.PutFile(Data + "COMData.Tolvane", Counts);
    fake.fs.PutFile(Data + "ListWeb.Tolvane", IntactWeb);
    fake.fs.PutFile(Data + "ListMail.Tolvane",
                    CrLfLines({R"("Ann","ann@example.org")", R"("Bob","bob@example.org")",
                               R"("Cyd","cyd@example.org")"}));
    fake.fs.PutFile(Data + "ListProg.Tolvane", Programs);
    fake.fs.PutFile(Data + "ListFile.Tolvane", Files);
  }

  // Starts the program with every bug report answered No and every plain message OK, runs what the
  // case does, and exits by the bar's exit button.
  void StartAndExit(const DamageCase &c) {
    for (const auto &[file, content] : c.files) {
      fake.fs.PutFile(file, content);
    }
    for (const QString &file : c.unreadable) {
      fake.fs.FailOn("ReadFile", file);
    }
    for (const QString &path : c.ownedByAnotherUser) {
      fake.fs.SetOwnedByAnotherUser(path);
    }
    for (const QString &key : c.shown) {
      messages.Answer(key.startsWith("Pexolar:Bug:") ? MessageReply::Cancel : MessageReply::OK);
    }
    Main(p);
    QStringList offered;
    for (const ShownMessage &shown : messages.shown) {
      offered << shown.key;
    }
    EXPECT_EQ(offered, c.shown);
    if (c.duringRun) {
      c.duringRun(p);
    }
    EXPECT_THROW(ui.Windows().Main.PictureExit_Click(), platform::Ended);
  }

  platform::fake::FakePlatform fake;
  platform::Platform services = fake.services();
  Program p{services, ui};
  ProgramUi ui{p};
  MessageRecorder messages{p};
};

TEST_P(DamagedFile, CostsNoRecordThatCouldBeRead) {
  const DamageCase &c = GetParam();
  StartAndExit(c);
  for (const auto &[file, content] : c.after) {
    SCOPED_TRACE(file.toStdString());
    EXPECT_EQ(fake.fs.Content(file), content);
  }
  // The files nobody changed stay as they were.
  for (const auto &[file, start] : {std::pair{Family + "Brenmoor.Tolvane", Registered},
                                    std::pair{Data + "ListProg.Tolvane", Programs}}) {
    if (!c.after.contains(file)) {
      SCOPED_TRACE(file.toStdString());
      EXPECT_EQ(fake.fs.Content(file), c.files.contains(file) ? c.files.at(file) : start);
    }
  }
}

const QString WebFile = Data + "ListWeb.Tolvane";
const QString ProgFile = Data + "ListProg.Tolvane";
const QString SetFile = Data + "Set.Tolvane";
const QString FamilyFile = Family + "Brenmoor.Tolvane";
const QString GuruFile = Family + "Guru.Tolvane";
const QByteArray OtherLine = R"("Alpha","A1",211010111,"D:\Alpha\")";
const QByteArray OldOwnLine = R"("Pexolar","Launcher",223100123,"C:\Old\")";
// Lines of the Windows program, in Windows-1252, and of this program, in UTF-8.
const QByteArray ZurichLatin1 = "\"Z\xfcrich\",\"Z\",7,\"D:\\Z\xfcrich\\\"";
const QByteArray ZipLatin1 = "\"Zip \xe9t\xe9\",\"C:\\Tools\\zip.exe\"";
const QByteArray ZipUtf8 = "\"Zip \xc3\xa9t\xc3\xa9\",\"C:\\Tools\\zip.exe\"";
const QByteArray EditUtf8 = "\"Edit\",\"C:\\Tools\\\xc3\x9c"
                            "ber.exe\"";

// Records with text after a closing quote, between sound ones.
const QByteArray QuoteDamagedWeb =
    CrLfLines({R"("Alpha","https://a.example/")", R"("Site2","http://s2.example/?q="x"&r=1")",
               R"("Zeta","https://z.example/")"});
const QByteArray QuoteDamagedMail =
    CrLfLines({R"("Ann","ann@example.org")", R"("Bob","bob@x.example" <Bob Smith>)",
               R"("Cyd","cyd@example.org")"});

// Set.Tolvane with the last folder and the option bits given, a theme and font size of their own
// (those after a damaged field are what such damage used to reset).
QByteArray SettingsWith(const QByteArray &lastFolder, const QByteArray &bits = "57") {
  return CrLfLines({"10", bits, "1200", "1200", lastFolder, "0", "-1", "2", "10", "2", "3"});
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedFile,
    testing::Values(
        // A list holding a record that cannot be read is repaired at the start that finds it:
        // kept whole beside it, written with the records read, its count following.
        DamageCase{"BrokenMiddleRecord",
                   {{WebFile, Web}},
                   {},
                   {"MessageListFileRepaired"},
                   {},
                   {{WebFile, CrLfLines({R"("Alpha","https://a.example/")",
                                         R"("Zeta","https://z.example/")"})},
                    {WebFile + ".damaged", Web},
                    {WebFile + ".damaged-2", std::nullopt},
                    {Data + "COMData.Tolvane", CrLfLines({"2", "2", "1"})}}},
        DamageCase{
            "BrokenMiddleRecordAndAnItemAdded",
            {{WebFile, Web}},
            {},
            {"MessageListFileRepaired"},
            [](Program &p) { p.lists.ListItem[GroupWebURL].Insert("New", "https://n.example/"); },
            {{WebFile + ".damaged", Web},
             {WebFile + ".damaged-2", std::nullopt},
             {WebFile,
              CrLfLines({R"("Alpha","https://a.example/")", R"("New","https://n.example/")",
                         R"("Zeta","https://z.example/")"})},
             {Data + "COMData.Tolvane", Counts}}},
        DamageCase{"RecordWithoutItsComma",
                   {{Data + "ListMail.Tolvane", Mail}},
                   {},
                   {"MessageListFileRepaired"},
                   {},
                   {{Data + "ListMail.Tolvane",
                     CrLfLines({R"("Ann","ann@example.org")", R"("Cyd","cyd@example.org")"})},
                    {Data + "ListMail.Tolvane.damaged", Mail},
                    {Data + "COMData.Tolvane", CrLfLines({"2", "1", "2"})}}},
        // A file that cannot be read is said once, in plain words, and never written over, nor
        // copied: not even when its list changed.
        DamageCase{
            "UnreadableListFile",
            {},
            {Data + "ListWeb.Tolvane"},
            {"MessageDataFileUnreadable"},
            [](Program &p) { p.lists.ListItem[GroupWebURL].Insert("New", "https://n.example/"); },
            {{WebFile, IntactWeb},
             {WebFile + ".damaged", std::nullopt},
             {Data + "COMData.Tolvane", Counts}}},
        DamageCase{"UnreadableSettingsFile",
                   {},
                   {SetFile},
                   {"MessageDataFileUnreadable"},
                   {},
                   {{SetFile, Settings}, {SetFile + ".damaged", std::nullopt}}},
        // Whether the copy is registered cannot be told: the agreement is not asked again, and
        // neither family file is written over.
        DamageCase{"UnreadableInstalledProgramsList",
                   {{GuruFile, CrLfLines({OtherLine, OwnLine})}},
                   {GuruFile},
                   {"MessageDataFileUnreadable"},
                   {},
                   {{GuruFile, CrLfLines({OtherLine, OwnLine})},
                    {GuruFile + ".damaged", std::nullopt},
                    {FamilyFile, Registered}}},
        // Lines ended CR CR LF hold an empty line after each record: the records after it count.
        DamageCase{"FamilyFilesWithCrCrLfLineEnds",
                   {{GuruFile, OtherLine + "\r\r\n" + OwnLine + "\r\r\n"},
                    {FamilyFile, "7\r\r\n1\r\r\n-1\r\r\n\"\"\r\r\n\"Ann\"\r\r\n\"\"\r\r\n"
                                 "\"\"\r\r\n\"\"\r\r\n"}},
                   {},
                   {},
                   {},
                   {{GuruFile, OtherLine + "\r\r\n" + OwnLine + "\r\r\n"},
                    {FamilyFile, "7\r\r\n1\r\r\n-1\r\r\n\"\"\r\r\n\"Ann\"\r\r\n\"\"\r\r\n"
                                 "\"\"\r\r\n\"\"\r\r\n"}}},
        // Text after a closing quote belongs to no field: the record is damaged, and kept whole in
        // the damaged copy, never shortened; the list is repaired around it.
        DamageCase{"TextAfterAClosingQuote",
                   {{WebFile, QuoteDamagedWeb}, {Data + "ListMail.Tolvane", QuoteDamagedMail}},
                   {},
                   {"MessageListFileRepaired", "MessageListFileRepaired"},
                   {},
                   {{WebFile, CrLfLines({R"("Alpha","https://a.example/")",
                                         R"("Zeta","https://z.example/")"})},
                    {WebFile + ".damaged", QuoteDamagedWeb},
                    {Data + "ListMail.Tolvane",
                     CrLfLines({R"("Ann","ann@example.org")", R"("Cyd","cyd@example.org")"})},
                    {Data + "ListMail.Tolvane.damaged", QuoteDamagedMail},
                    {Data + "COMData.Tolvane", CrLfLines({"2", "1", "1"})}}},
        DamageCase{
            "TextAfterAClosingQuoteAndAnItemAdded",
            {{WebFile, QuoteDamagedWeb}},
            {},
            {"MessageListFileRepaired"},
            [](Program &p) { p.lists.ListItem[GroupWebURL].Insert("New", "https://n.example/"); },
            {{WebFile + ".damaged", QuoteDamagedWeb},
             {WebFile + ".damaged-2", std::nullopt},
             {WebFile,
              CrLfLines({R"("Alpha","https://a.example/")", R"("New","https://n.example/")",
                         R"("Zeta","https://z.example/")"})}}},
        // Another user's: said once, never read, written or copied, whatever the run changes.
        DamageCase{
            "ListFileOfAnotherUser",
            {},
            {},
            {"MessageDataOfAnotherUser"},
            [](Program &p) { p.lists.ListItem[GroupWebURL].Insert("New", "https://n.example/"); },
            {{WebFile, IntactWeb}, {WebFile + ".damaged", std::nullopt}},
            {WebFile}},
        DamageCase{
            "DataFolderOfAnotherUser",
            {},
            {},
            {"MessageDataOfAnotherUser"},
            [](Program &p) { p.lists.ListItem[GroupWebURL].Insert("New", "https://n.example/"); },
            {{WebFile, IntactWeb},
             {SetFile, Settings},
             {Data + "COMData.Tolvane", Counts},
             {Data + "Pexolar.lock", std::nullopt}},
            {Data}},
        DamageCase{"UnreadableLineOfAnotherProgram",
                   {{Family + "Guru.Tolvane", CrLfLines({R"("Other","O1",2x9,"C:\Other\")", OwnLine,
                                                         R"("Gamma","G",1,"D:\G\")"})},
                    {Family + "Brenmoor.Tolvane",
                     CrLfLines({"7", "2", "-1", "\"\"", "\"Ann\"", "\"\"", "\"\"", "\"\""})}},
                   {},
                   {},
                   {},
                   {{Family + "Guru.Tolvane", CrLfLines({R"("Other","O1",2x9,"C:\Other\")", OwnLine,
                                                         R"("Gamma","G",1,"D:\G\")"})}}},
        DamageCase{"StrayQuoteInTheFamilyFile",
                   {{Family + "Brenmoor.Tolvane",
                     CrLfLines({"7", "0", "x", "\"An", "\"Ann\"", "\"Lee\"", "\"6", "\"\""})}},
                   {},
                   {},
                   {},
                   {{Family + "Guru.Tolvane", CrLfLines({OwnLine})}}},
        DamageCase{"CountBelowMinusOne",
                   {{Data + "COMData.Tolvane", CrLfLines({"2", "-4", "2"})}},
                   {},
                   {},
                   {},
                   {{Data + "COMData.Tolvane", Counts},
                    {Data + "ListMail.Tolvane",
                     CrLfLines({R"("Ann","ann@example.org")", R"("Bob","bob@example.org")",
                                R"("Cyd","cyd@example.org")"})}}},
        DamageCase{"OlderSettingsWithAListThatCannotBeCounted",
                   {{Data + "Set.Tolvane", CrLfLines({"4", "57", "1200", "1200", "\"\""})}},
                   {Data + "ListFile.Tolvane"},
                   {"MessageDataFileUnreadable"},
                   {},
                   {{Data + "ListFile.Tolvane", Files},
                    {Data + "Set.Tolvane", CrLfLines({"10", "57", "1200", "1200", "\"\"", "-2",
                                                      "-1", "2", "8", "2", "0"})}}},
        // A list of the Windows program that no one changed stays as it was, byte for byte; one
        // changed is written as UTF-8, every character kept.
        DamageCase{"Windows1252List",
                   {{WebFile, CrLfLines({"\"Caf\xe9\",\"https://caf\xe9.example/\x80\""})},
                    {Data + "COMData.Tolvane", CrLfLines({"2", "2", "0"})}},
                   {},
                   {},
                   {},
                   {{WebFile, CrLfLines({"\"Caf\xe9\",\"https://caf\xe9.example/\x80\""})}}},
        DamageCase{
            "Windows1252ListChanged",
            {{WebFile, CrLfLines({"\"Caf\xe9\",\"https://caf\xe9.example/\x80\""})},
             {Data + "COMData.Tolvane", CrLfLines({"2", "2", "0"})}},
            {},
            {},
            [](Program &p) { p.lists.ListItem[GroupWebURL].Insert("Zoo", "https://z.example/"); },
            {{WebFile, CrLfLines({"\"Caf\xc3\xa9\",\"https://caf\xc3\xa9.example/\xe2\x82\xac\"",
                                  R"("Zoo","https://z.example/")"})}}},
        // The family file: a count or version that tells nothing costs neither the
        // registration, nor the names, nor the other programs' lines; the file is written whole
        // once it is kept beside it.
        DamageCase{
            "FamilyFileWithANegativeVersion",
            {{FamilyFile, CrLfLines({"-1", "0", "-1", "\"\"", "\"Ann\"", "\"\"", "\"\"", "\"\""})}},
            {},
            {},
            {},
            {{FamilyFile, Registered},
             {FamilyFile + ".damaged",
              CrLfLines({"-1", "0", "-1", "\"\"", "\"Ann\"", "\"\"", "\"\"", "\"\""})},
             {GuruFile, CrLfLines({OwnLine})}}},
        DamageCase{
            "FamilyFileCountingBelowMinusOne",
            {{FamilyFile, CrLfLines({"7", "-4", "-1", "\"\"", "\"Ann\"", "\"\"", "\"\"", "\"\""})},
             {GuruFile, CrLfLines({OtherLine, OwnLine})}},
            {},
            {},
            {},
            {{FamilyFile, CrLfLines({"7", "1", "-1", "\"\"", "\"Ann\"", "\"\"", "\"\"", "\"\""})},
             {FamilyFile + ".damaged",
              CrLfLines({"7", "-4", "-1", "\"\"", "\"Ann\"", "\"\"", "\"\"", "\"\""})},
             {GuruFile, CrLfLines({OtherLine, OwnLine})}}},
        DamageCase{
            "FamilyFileCountingPastEveryLine",
            {{FamilyFile,
              CrLfLines({"7", "2147483647", "-1", "\"\"", "\"Ann\"", "\"\"", "\"\"", "\"\""})},
             {GuruFile, CrLfLines({OtherLine, OwnLine})}},
            {},
            {"Pexolar:Bug:FamABGetGuruInfo"},
            {},
            {{FamilyFile, CrLfLines({"7", "1", "-1", "\"\"", "\"Ann\"", "\"\"", "\"\"", "\"\""})},
             {GuruFile, CrLfLines({OtherLine, OwnLine})}}},
        DamageCase{
            "EmptyFamilyFile",
            {{FamilyFile, ""}, {GuruFile, CrLfLines({OtherLine, OwnLine})}},
            {},
            {"Pexolar:Bug:FamAAGetFamilyInfo"},
            {},
            {{FamilyFile, CrLfLines({"7", "1", "-1", "\"\"", "\"\"", "\"\"", "\"\"", "\"\""})},
             {FamilyFile + ".damaged", ""},
             {GuruFile, CrLfLines({OtherLine, OwnLine})}}},
        // Not even its names can be read: it is never written over, nor is the list.
        DamageCase{"UnreadableFamilyFile",
                   {{GuruFile, CrLfLines({OtherLine, OwnLine})}},
                   {FamilyFile},
                   {"MessageDataFileUnreadable"},
                   {},
                   {{FamilyFile, Registered},
                    {FamilyFile + ".damaged", std::nullopt},
                    {GuruFile, CrLfLines({OtherLine, OwnLine})}}},
        // The installed-programs list, rewritten for a copy that moved: the line of the Windows
        // program it holds goes back byte for byte, in the encoding it was written in.
        DamageCase{
            "Windows1252LineOfAnotherProgram",
            {{GuruFile, CrLfLines({ZurichLatin1, OldOwnLine})},
             {FamilyFile, CrLfLines({"7", "1", "-1", "\"\"", "\"Ann\"", "\"\"", "\"\"", "\"\""})},
             {"C:\\Old\\Pexolar.exe", "program"}},
            {},
            {},
            {},
            {{GuruFile, CrLfLines({ZurichLatin1, OwnLine})},
             {FamilyFile, CrLfLines({"7", "1", "-1", "\"\"", "\"Ann\"", "\"\"", "\"\"", "\"\""})}}},
        // Set.Tolvane: a field that cannot be read takes its default, the fields after it stand,
        // and the file is kept beside it before it is written whole.
        DamageCase{
            "SettingsWithAStrayQuote",
            {{SetFile, SettingsWith("\"C:\\Docs")}},
            {},
            {"Pexolar:Bug:ControlDataGet"},
            {},
            {{SetFile, SettingsWith("\"\"")}, {SetFile + ".damaged", SettingsWith("\"C:\\Docs")}}},
        DamageCase{"SettingsWithANumberTooLarge",
                   {{SetFile, SettingsWith("\"\"", "99999999999")}},
                   {},
                   {"Pexolar:Bug:ControlDataGet"},
                   {},
                   {{SetFile, SettingsWith("\"\"")},
                    {SetFile + ".damaged", SettingsWith("\"\"", "99999999999")}}},
        // A second damage keeps the copy of the first one.
        DamageCase{"SettingsDamagedAgain",
                   {{SetFile, SettingsWith("\"C:\\Docs")}, {SetFile + ".damaged", "first damage"}},
                   {},
                   {"Pexolar:Bug:ControlDataGet"},
                   {},
                   {{SetFile, SettingsWith("\"\"")},
                    {SetFile + ".damaged", "first damage"},
                    {SetFile + ".damaged-2", SettingsWith("\"C:\\Docs")}}},
        // A list file: each line in its own encoding. A UTF-8 line beside one of the Windows
        // program keeps its characters, and the path of its item still names the program.
        DamageCase{"Windows1252LineInAUtf8List",
                   {{ProgFile, CrLfLines({R"("Calc","C:\Tools\calc.exe")", EditUtf8, ZipLatin1})},
                    {"C:\\Tools\\\xc3\x9c"
                     "ber.exe",
                     "x"}},
                   {},
                   {},
                   {},
                   {{ProgFile, CrLfLines({R"("Calc","C:\Tools\calc.exe")", EditUtf8, ZipLatin1})}}},
        // Only the cut-off write's own leftover goes; the user's files beside the list stay.
        DamageCase{"LeftoverOfACutOffWrite",
                   {{Data + ".ListWeb.Tolvane.pexolar-write-ab12cd", "half a list"},
                    {Data + ".ListWeb.Tolvane.damaged.pexolar-write-abc123", "half a copy"},
                    {Data + ".Set.Tolvane.damaged-2.pexolar-write-k3x9q0", "half a copy"},
                    {WebFile + ".damaged", Web},
                    {WebFile + ".backup", Web},
                    {Data + "Set.Tolvane.2024v1", Settings}},
                   {},
                   {},
                   {},
                   {{Data + ".ListWeb.Tolvane.pexolar-write-ab12cd", std::nullopt},
                    {Data + ".ListWeb.Tolvane.damaged.pexolar-write-abc123", std::nullopt},
                    {Data + ".Set.Tolvane.damaged-2.pexolar-write-k3x9q0", std::nullopt},
                    {WebFile + ".damaged", Web},
                    {WebFile + ".backup", Web},
                    {Data + "Set.Tolvane.2024v1", Settings}}}),
    [](const testing::TestParamInfo<DamageCase> &c) { return std::string(c.param.what); });

// Asked to end while start-up shows a message: the program ends at once and writes nothing, since
// the lists and settings are not read whole yet.
TEST_F(DamagedFile, ARequestToEndDuringStartUpEndsAtOnceWritingNothing) {
  fake.fs.PutFile(SetFile, SettingsWith("\"C:\\Docs"));
  bool endedWhileShown = false;
  messages.Answer(MessageAnswer{MessageReply::Cancel, {}, [&](frmMessage &) {
                                  try {
                                    ui.EndRequested();
                                  } catch (const platform::Ended &) {
                                    endedWhileShown = true;
                                    throw;
                                  }
                                }});
  fake.fs.calls.clear();
  EXPECT_THROW(Main(p), platform::Ended);
  EXPECT_TRUE(endedWhileShown);
  EXPECT_TRUE(fake.fs.PathsOf("WriteFile").empty());
}

} // namespace
