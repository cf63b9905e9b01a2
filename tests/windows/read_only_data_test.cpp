// Data folders that cannot be written (a drive with its write-protect switch on, a read-only
// mount): a whole start, what the user does, and the exit. The user is told once, in plain words,
// that nothing will be kept; nothing is written, and no bug report is offered.

#include "core/messages/messages.h"
#include "tests/support/crlf_lines.h"
#include "tests/windows/whole_run.h"

#include <functional>
#include <ostream>

namespace {

const QString Family = "C:\\Tolvane\\Brenmoor\\";
const QString Data = "C:\\Tolvane\\Tolva Apps\\Pexolar\\";

struct ReadOnlyCase {
  const char *what;
  std::function<void(Program &)> duringRun;
};

void PrintTo(const ReadOnlyCase &c, std::ostream *os) { *os << c.what; }

class ReadOnlyData : public testing::TestWithParam<ReadOnlyCase> {
protected:
  ReadOnlyData() {
    fake.fs.PutFile("C:\\Pexolar\\Pexolar.exe", "program");
    fake.fs.PutFile(Family + "Brenmoor.Tolvane",
                    CrLfLines({"7", "0", "-1", "\"\"", "\"Ann\"", "\"\"", "\"\"", "\"\""}));
    fake.fs.PutFile(Family + "Guru.Tolvane",
                    CrLfLines({R"("Pexolar","Launcher",223100123,"C:\Pexolar\")"}));
    // An older settings file, which a writable folder would have completed at once.
    fake.fs.PutFile(Data + "Set.Tolvane", CrLfLines({"4", "57", "1200", "1200", "\"\""}));
    fake.fs.PutFile(Data + "ListWeb.Tolvane", CrLfLines({R"("Alpha","https://a.example/")"}));
    for (const QString &folder : {Family, Data}) {
      fake.fs.SetAttributes(folder, platform::Attr::Directory | platform::Attr::ReadOnly);
    }
  }

  platform::fake::FakePlatform fake;
  WholeRun run{fake};
};

TEST_P(ReadOnlyData, SaysOnceThatNothingWillBeKeptAndWritesNothing) {
  const std::vector<ShownMessage> &shown = run.messages.shown;
  run.messages.AnswerEvery(MessageReply::OK);
  run.Start();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].key, "MessageDataFolderReadOnly");
  EXPECT_EQ(shown[0].okCaption, "OK");
  EXPECT_EQ(run.p.lists.ListItem[GroupWebURL].Count(), 1); // what the drive holds is read

  GetParam().duringRun(run.p);
  run.ui.Windows().Main.Move(3000, 3000);
  run.Exit();

  for (const ShownMessage &message : shown) {
    EXPECT_FALSE(message.key.startsWith("Pexolar:Bug:")) << message.key.toStdString();
  }
  for (const char *op : {"WriteFile", "CreateFolder", "DeleteFile"}) {
    EXPECT_TRUE(fake.fs.PathsOf(op).empty()) << op;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReadOnlyData,
    testing::Values(ReadOnlyCase{"NothingDone", [](Program &) {}},
                    ReadOnlyCase{"AnItemAdded",
                                 [](Program &p) {
                                   p.lists.ListItem[GroupWebURL].Insert("Beta",
                                                                        "https://b.example/");
                                 }},
                    // The name change writes the family file at once where it can.
                    ReadOnlyCase{"TheNameChanged",
                                 [](Program &p) {
                                   p.message.MessageKey = "MessageChangeUserName";
                                   MessageProcess(p);
                                 }}),
    [](const testing::TestParamInfo<ReadOnlyCase> &c) { return std::string(c.param.what); });

} // namespace
