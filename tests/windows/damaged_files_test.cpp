// A damaged or unreadable data file, a whole start and the exit: every record that could be read
// is still in its file afterwards, byte for byte where nothing changed.

#include "core/program.h"
#include "core/startup/startup.h"
#include "platform/fake/fake_platform.h"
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

QByteArray Lines(std::initializer_list<QByteArray> lines) {
  QByteArray bytes;
  for (const QByteArray &line : lines) {
    bytes += line + "\r\n";
  }
  return bytes;
}

const QByteArray OwnLine = R"("Pexolar","Launcher",223100123,"C:\Pexolar\")";
const QByteArray Registered = Lines({"7", "0", "-1", "\"\"", "\"Ann\"", "\"\"", "\"\"", "\"\""});
// Set.Tolvane as the exit writes it back unchanged: the bar where it was, the last indexes of
// the File, Folder and Program lists 0, -1 and 2.
const QByteArray Settings =
    Lines({"10", "57", "1200", "1200", "\"\"", "0", "-1", "2", "8", "2", "0"});
const QByteArray Counts = Lines({"2", "2", "2"});
const QByteArray Web = Lines({R"("Alpha","https://a.example/")", R"("Mid,"https://m.example/")",
                              R"("Zeta","https://z.example/")"});
const QByteArray Mail = Lines(
    {R"("Ann","ann@example.org")", R"("Bob""bob@example.org")", R"("Cyd","cyd@example.org")"});
const QByteArray Programs = Lines({R"("Calc","C:\Tools\calc.exe")", R"("Edit","C:\Tools\edit.exe")",
                                   R"("Zip","C:\Tools\zip.exe")"});
const QByteArray Files = Lines({R"("Notes","C:\Docs\notes.txt")"});
const QByteArray IntactWeb =
    Lines({R"("Alpha","https://a.example/")", R"("Beta","https://b.example/")",
           R"("Zeta","https://z.example/")"});

struct DamageCase {
  const char *what;
  std::map<QString, QByteArray> files; // the data files that differ from the registered start
  QStringList unreadable;              // files whose read fails
  QStringList bugs;                    // bug reports offered during the start, in order
  std::function<void(Program &)> duringRun;
  std::map<QString, std::optional<QByteArray>> after; // expected content; nullopt: no such file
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
    fake.fs.PutFile(Family + "Guru.Tolvane", Lines({OwnLine}));
    fake.fs.PutFile(Data + "Set.Tolvane", Settings);
    fake.fs.PutFile(Data + "COMData.Tolvane", Counts);
    fake.fs.PutFile(Data + "ListWeb.Tolvane", IntactWeb);
    fake.fs.PutFile(Data + "ListMail.Tolvane",
                    Lines({R"("Ann","ann@example.org")", R"("Bob","bob@example.org")",
                           R"("Cyd","cyd@example.org")"}));
    fake.fs.PutFile(Data + "ListProg.Tolvane", Programs);
    fake.fs.PutFile(Data + "ListFile.Tolvane", Files);
  }

  // Starts the program with every bug report answered No, runs what the case does, and exits by
  // the bar's exit button.
  void StartAndExit(const DamageCase &c) {
    for (const auto &[file, content] : c.files) {
      fake.fs.PutFile(file, content);
    }
    for (const QString &file : c.unreadable) {
      fake.fs.FailOn("ReadFile", file);
    }
    for (int i = 0; i < c.bugs.size(); ++i) {
      messages.Answer(MessageReply::Cancel);
    }
    Main(p);
    QStringList offered;
    for (const ShownMessage &shown : messages.shown) {
      offered << shown.key;
    }
    EXPECT_EQ(offered, c.bugs);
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
  EXPECT_EQ(fake.fs.Content(Family + "Brenmoor.Tolvane"),
            c.files.contains(Family + "Brenmoor.Tolvane") ? c.files.at(Family + "Brenmoor.Tolvane")
                                                          : Registered);
  EXPECT_EQ(fake.fs.Content(Data + "ListProg.Tolvane"), Programs);
}

const QString WebFile = Data + "ListWeb.Tolvane";

INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedFile,
    testing::Values(
        DamageCase{"BrokenMiddleRecord",
                   {{WebFile, Web}},
                   {},
                   {"Pexolar:Bug:ActionLaunchListGet"},
                   {},
                   {{WebFile, Web},
                    {WebFile + ".damaged", std::nullopt},
                    {Data + "COMData.Tolvane", Counts}}},
        DamageCase{
            "BrokenMiddleRecordAndAnItemAdded",
            {{WebFile, Web}},
            {},
            {"Pexolar:Bug:ActionLaunchListGet"},
            [](Program &p) { p.lists.ListItem[GroupWebURL].Insert("New", "https://n.example/"); },
            {{WebFile + ".damaged", Web},
             {WebFile, Lines({R"("Alpha","https://a.example/")", R"("New","https://n.example/")",
                              R"("Zeta","https://z.example/")"})},
             {Data + "COMData.Tolvane", Counts}}},
        DamageCase{"RecordWithoutItsComma",
                   {{Data + "ListMail.Tolvane", Mail}},
                   {},
                   {"Pexolar:Bug:ActionLaunchListGet"},
                   {},
                   {{Data + "ListMail.Tolvane", Mail}}},
        DamageCase{"UnreadableListFile",
                   {},
                   {Data + "ListWeb.Tolvane"},
                   {"Pexolar:Bug:ActionLaunchListGet"},
                   {},
                   {{WebFile, IntactWeb}, {Data + "COMData.Tolvane", Counts}}},
        DamageCase{"UnreadableLineOfAnotherProgram",
                   {{Family + "Guru.Tolvane", Lines({R"("Other","O1",2x9,"C:\Other\")", OwnLine,
                                                     R"("Gamma","G",1,"D:\G\")"})},
                    {Family + "Brenmoor.Tolvane",
                     Lines({"7", "2", "-1", "\"\"", "\"Ann\"", "\"\"", "\"\"", "\"\""})}},
                   {},
                   {},
                   {},
                   {{Family + "Guru.Tolvane", Lines({R"("Other","O1",2x9,"C:\Other\")", OwnLine,
                                                     R"("Gamma","G",1,"D:\G\")"})}}},
        DamageCase{"StrayQuoteInTheFamilyFile",
                   {{Family + "Brenmoor.Tolvane",
                     Lines({"7", "0", "x", "\"An", "\"Ann\"", "\"Lee\"", "\"6", "\"\""})}},
                   {},
                   {},
                   {},
                   {{Family + "Guru.Tolvane", Lines({OwnLine})}}},
        DamageCase{"CountBelowMinusOne",
                   {{Data + "COMData.Tolvane", Lines({"2", "-4", "2"})}},
                   {},
                   {},
                   {},
                   {{Data + "COMData.Tolvane", Counts},
                    {Data + "ListMail.Tolvane",
                     Lines({R"("Ann","ann@example.org")", R"("Bob","bob@example.org")",
                            R"("Cyd","cyd@example.org")"})}}},
        DamageCase{"OlderSettingsWithAListThatCannotBeCounted",
                   {{Data + "Set.Tolvane", Lines({"4", "57", "1200", "1200", "\"\""})}},
                   {Data + "ListFile.Tolvane"},
                   {"Pexolar:Bug:ControlDataAddNew"},
                   {},
                   {{Data + "ListFile.Tolvane", Files},
                    {Data + "Set.Tolvane",
                     Lines({"10", "57", "1200", "1200", "\"\"", "-2", "-1", "2", "8", "2", "0"})}}},
        DamageCase{
            "Windows1252List",
            {{WebFile, Lines({"\"Caf\xe9\",\"https://caf\xe9.example/\x80\""})},
             {Data + "COMData.Tolvane", Lines({"2", "2", "0"})}},
            {},
            {},
            {},
            {{WebFile, Lines({"\"Caf\xc3\xa9\",\"https://caf\xc3\xa9.example/\xe2\x82\xac\""})}}},
        // Only the cut-off write's own leftover goes; the user's files beside the list stay.
        DamageCase{"LeftoverOfACutOffWrite",
                   {{Data + ".ListWeb.Tolvane.pexolar-write-ab12cd", "half a list"},
                    {WebFile + ".damaged", Web},
                    {WebFile + ".backup", Web},
                    {Data + "Set.Tolvane.2024v1", Settings}},
                   {},
                   {},
                   {},
                   {{Data + ".ListWeb.Tolvane.pexolar-write-ab12cd", std::nullopt},
                    {WebFile + ".damaged", Web},
                    {WebFile + ".backup", Web},
                    {Data + "Set.Tolvane.2024v1", Settings}}}),
    [](const testing::TestParamInfo<DamageCase> &c) { return std::string(c.param.what); });

// Asked to end while start-up shows a message: the program ends at once and writes nothing, since
// the lists and settings are not read whole yet.
TEST_F(DamagedFile, ARequestToEndDuringStartUpEndsAtOnceWritingNothing) {
  fake.fs.PutFile(WebFile, Web);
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
