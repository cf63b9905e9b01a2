// A launcher runs until the session ends, and the session may end without an exit: the program
// killed, or its display gone (the X server killed, as at many logouts). Every change the user
// made is on disk before the program waits for the next event, so the next start offers it.

#include "tests/e2e/bar_session.h"
#include "tests/e2e/saved_data.h"

#include <csignal>

namespace e2e {
namespace {

class SavedAsItChanges : public BarTest {
protected:
  // Adds a web page through the web pane of the run's bar and waits until its list file and then
  // its count are on disk (the count follows the list by a moment).
  void AddDocs(const Desktop &on, Pexolar &run) {
    ASSERT_TRUE(AddWebPage(on, run.MainBar(), "https://d.example/", "Docs").has_value())
        << "the web pane did not open";
    EXPECT_TRUE(WaitUntil(
        [&] {
          return ReadFile(FixedDataFolder() + "/ListWeb.Tolvane") == Docs &&
                 ReadFile(FixedDataFolder() + "/COMData.Tolvane") == CountsFile(-1, 0);
        },
        5000))
        << "the web page is not on disk; the program said:\n"
        << run.Output().toStdString();
  }

  // The next start offers the web page: its name's first letters and Enter open its address.
  void ExpectOfferedAtTheNextStart(const QString &exe) {
    Pexolar &next = Start(exe);
    EnterCommand(next, next.MainBar(), "w-Do");
    EXPECT_TRUE(WaitUntil(
        [&] { return OpenerRecord().contains(QStringLiteral("https://d.example/")); }, 5000))
        << "opened: " << OpenerRecord().join('|').toStdString()
        << "\nthe program said: " << next.Output().toStdString();
    ExitByButton(next);
  }

  const QByteArray Docs = CrLfLines({R"("Docs","https://d.example/")"});
};

TEST_F(SavedAsItChanges, AWebPageAddedIsOfferedAfterTheProgramIsKilled) {
  const QString exe = PlaceRegisteredCopy();
  Pexolar &run = Start(exe);
  AddDocs(desktop(), run);
  ::kill(static_cast<pid_t>(run.Pid()), SIGKILL);
  ASSERT_TRUE(WaitUntil([&] { return !run.Running(); }, ExitTimeoutMs));
  EXPECT_EQ(ReadFile(FixedDataFolder() + "/COMData.Tolvane"), CountsFile(-1, 0));
  ExpectOfferedAtTheNextStart(exe);
}

TEST_F(SavedAsItChanges, AWebPageAddedIsOfferedAfterTheDisplayWent) {
  const QString exe = PlaceRegisteredCopy();
  VirtualScreen screen;
  ASSERT_TRUE(screen.Ready());
  const Desktop on(screen.Display());
  Pexolar &run = Start(exe, on);
  AddDocs(on, run);
  screen.Kill();
  EXPECT_TRUE(WaitUntil([&] { return !run.Running(); }, ExitTimeoutMs))
      << "the program outlived its display";
  EXPECT_EQ(ReadFile(FixedDataFolder() + "/COMData.Tolvane"), CountsFile(-1, 0));
  ExpectOfferedAtTheNextStart(exe);
}

} // namespace
} // namespace e2e
