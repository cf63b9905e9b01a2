#include "tests/e2e/bar_session.h"
#include "tests/e2e/saved_data.h"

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

class Commands : public BarTest {
protected:
  void PrepareProgramList() {
    WriteFile(DriveC() + "/Apps/notes.txt", "a document, not a program\n");
    WriteData("ListProg.Tolvane", CrLfLines({R"("Notes","C:\Apps\notes.txt")"}));
    WriteData("Set.Tolvane", FixedSetFile(2400, 3600, 0));
  }
};

TEST_F(Commands, EachTypedCommandOpensItsTargetOnce) {
  PrepareProgramList();
  const auto [run, bar] = StartToBar();

  QStringList expected;
  for (const TypedCommand &command : kCommands) {
    SCOPED_TRACE(command.typed);
    EnterCommand(*run, bar, command.typed);
    expected << QString::fromUtf8(command.expected).replace("%1", DriveC());
    EXPECT_TRUE(WaitUntil([&] { return OpenerRecord().size() >= expected.size(); }, 5000))
        << "nothing was opened; the program said:\n"
        << run->Output().toStdString();
    EXPECT_EQ(OpenerRecord(), expected);
    expected = OpenerRecord(); // one wrong call must not fail every later case
  }
  ExitByButton(*run);
}

// The lists are read while the bar maps, before start-up lets a key reach it: a command typed the
// moment it shows completes against them.
TEST_F(Commands, ACommandTypedAsTheBarAppearsCompletesAgainstTheListReadAtStart) {
  const QString exe = PlaceRegisteredCopy();
  PrepareProgramList();
  Pexolar &run = Start(exe);
  const Window bar = run.MainBar();
  EnterCommand(run, bar, "p-no");
  EXPECT_TRUE(WaitUntil([&] { return !OpenerRecord().isEmpty(); }, 5000))
      << "nothing was opened; the program said:\n"
      << run.Output().toStdString();
  EXPECT_EQ(OpenerRecord(), QStringList{DriveC() + "/Apps/notes.txt"});
  ExitByButton(run);
}

// A mistyped target is no bug of Pexolar: each time it is named in a plain message, and its
// answer, Enter as a user gives it, composes no bug report (the Yes of the bug offer would have
// mailed one).
TEST_F(Commands, AMissingFileTypedTwiceIsNamedBothTimesWithoutABugOffer) {
  const auto [run, bar] = StartToBar();
  for (int attempt = 1; attempt <= 2; ++attempt) {
    SCOPED_TRACE(attempt);
    EnterCommand(*run, bar, "f=C:\\Nowhere\\missing.txt");
    AnswerMessageByKey(*run, run->Message(), "Return");
  }
  EXPECT_TRUE(OpenerRecord().isEmpty()) << "something was opened: a bug report mail?";
  ExitByButton(*run);
}

} // namespace
} // namespace e2e
