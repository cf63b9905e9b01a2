// Data folders that cannot be written (a drive with its write-protect switch on, a read-only
// mount): a whole start, what the user does, and the exit. The user is told once, in plain words,
// that nothing will be kept; nothing is written, and no bug report is offered.

#include "core/messages/messages.h"
#include "core/program.h"
#include "core/startup/startup.h"
#include "platform/fake/fake_platform.h"
#include "tests/support/message_recorder.h"
#include "windows/program_ui.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

namespace {

QByteArray Lines(std::initializer_list<QByteArray> lines) {
  QByteArray bytes;
  for (const QByteArray &line : lines) {
    bytes += line + "\r\n";
  }
  return bytes;
}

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
                    Lines({"7", "0", "-1", "\"\"", "\"Ann\"", "\"\"", "\"\"", "\"\""}));
    fake.fs.PutFile(Family + "Guru.Tolvane",
                    Lines({R"("Pexolar","Launcher",223100123,"C:\Pexolar\")"}));
    // An older settings file, which a writable folder would have completed at once.
    fake.fs.PutFile(Data + "Set.Tolvane", Lines({"4", "57", "1200", "1200", "\"\""}));
    fake.fs.PutFile(Data + "ListWeb.Tolvane", Lines({R"("Alpha","https://a.example/")"}));
    for (const QString &folder : {Family, Data}) {
      fake.fs.SetAttributes(folder, platform::Attr::Directory | platform::Attr::ReadOnly);
    }
  }

  platform::fake::FakePlatform fake;
  platform::Platform services = fake.services();
  Program p{services, ui};
  ProgramUi ui{p};
  MessageRecorder messages{p};
};

TEST_P(ReadOnlyData, SaysOnceThatNothingWillBeKeptAndWritesNothing) {
  messages.AnswerEvery(MessageReply::OK);
  Main(p);
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].key, "MessageDataFolderReadOnly");
  EXPECT_EQ(messages.shown[0].okCaption, "OK");
  EXPECT_EQ(p.lists.ListItem[GroupWebURL].Count(), 1); // what the drive holds is read

  GetParam().duringRun(p);
  ui.Windows().Main.Move(3000, 3000);
  EXPECT_THROW(ui.Windows().Main.PictureExit_Click(), platform::Ended);

  for (const ShownMessage &shown : messages.shown) {
    EXPECT_FALSE(shown.key.startsWith("Pexolar:Bug:")) << shown.key.toStdString();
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
