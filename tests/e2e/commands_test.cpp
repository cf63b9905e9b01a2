#include "tests/e2e/bar_session.h"
#include "tests/e2e/saved_data.h"

#include <QDir>
#include <QFile>

namespace e2e {
namespace {

struct TypedCommand {
  const char *typed;    // what the user types into the command box before Enter
  const char *expected; // the target the opener receives; "%1" stands for the prefix's drive C:
};

// A Program-list item that is a document: it goes to the opener by its host path.
const TypedCommand kCommands[] = {
    {"w:example.org", "http://example.org"},
    {"o/abc", "http://www.abc.org"},
    {"e=ann@example.org", "mailto:ann@example.org"},
    {"p-no", "%1/Apps/notes.txt"}, // completes to the listed "Notes"
};

// The command box TextMain in the bar, in twips (inside PictureBackMain at 600).
constexpr int TextMainLeft = 600 + 120, TextMainWidth = 1812, TextMainHeight = 372;

class Commands : public BarTest {
protected:
  void PrepareProgramList() {
    QFile notes(DriveC() + "/Apps/notes.txt");
    QDir().mkpath(DriveC() + "/Apps");
    ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
    notes.write("a document, not a program\n");
    notes.close();
    WriteData("ListProg.Tolvane", CrLfRecords({R"("Notes","C:\Apps\notes.txt")"}));
    WriteData("Set.Tolvane", FixedSetFile(2400, 3600, 0));
  }

  void WriteData(const QString &name, const QByteArray &content) {
    ASSERT_TRUE(WriteWholeFile(FixedDataFolder() + "/" + name, content));
  }

  // A copy registered before, so its start goes straight to the bar.
  QString PlaceRegisteredProgram() {
    const QString family = DriveC() + "/Tolvane/Brenmoor/";
    EXPECT_TRUE(WriteWholeFile(family + "Brenmoor.Tolvane", RegisteredFamilyFile("Ada")));
    EXPECT_TRUE(WriteWholeFile(family + "Guru.Tolvane", RegisteredGuruFile("C:\\Apps\\Pexolar\\")));
    return PlaceProgram(DriveC() + "/Apps/Pexolar");
  }
};

TEST_F(Commands, EachTypedCommandOpensItsTargetOnce) {
  PrepareProgramList();
  const auto [run, bar] = StartToBar();

  QStringList expected;
  for (const TypedCommand &command : kCommands) {
    SCOPED_TRACE(command.typed);
    // Whatever the box holds (the bar's name at start) is replaced by the command.
    desktop().ClickControl(bar, TextMainLeft, 0, TextMainWidth, TextMainHeight);
    desktop().Key(bar, "ctrl+a");
    desktop().Type(bar, command.typed);
    desktop().Key(bar, "Return");
    expected << QString::fromUtf8(command.expected).replace("%1", DriveC());
    EXPECT_TRUE(WaitUntil([&] { return OpenerRecord().size() >= expected.size(); }, 5000))
        << "nothing was opened; the program said:\n"
        << run->Output().toStdString();
    EXPECT_EQ(OpenerRecord(), expected);
    expected = OpenerRecord(); // one wrong call must not fail every later case
  }
  ExitByButton(*run);
}

// The lists are read before the bar shows: a command typed the moment it shows completes against
// them.
TEST_F(Commands, ACommandTypedAsTheBarAppearsCompletesAgainstTheListReadAtStart) {
  PrepareProgramList();
  Pexolar &run = Start(PlaceRegisteredProgram());
  const Window bar = run.MainBar();
  desktop().ClickControl(bar, TextMainLeft, 0, TextMainWidth, TextMainHeight);
  desktop().Key(bar, "ctrl+a"); // the box holds the bar's name at start
  desktop().Type(bar, "p-no");
  desktop().Key(bar, "Return");
  EXPECT_TRUE(WaitUntil([&] { return !OpenerRecord().isEmpty(); }, 5000))
      << "nothing was opened; the program said:\n"
      << run.Output().toStdString();
  EXPECT_EQ(OpenerRecord(), QStringList{DriveC() + "/Apps/notes.txt"});
  ExitByButton(run);
}

} // namespace
} // namespace e2e
