// A registered copy started on damaged data files, and asked to end while it starts.

#include "tests/e2e/bar_session.h"
#include "tests/e2e/saved_data.h"

#include <QFile>

#include <csignal>

#include <sys/stat.h>

namespace e2e {
namespace {

class DamagedFiles : public BarTest {
protected:
  // A copy on drive C: that registered itself before, with its settings, and a Web URL list of
  // three records whose middle one lost its comma; the list's count is in COMData.Tolvane.
  QString PlaceRegisteredCopyWithADamagedList() {
    const QString exe = PlaceRegisteredCopy();
    WriteData("COMData.Tolvane", CountsFile(-1, 2));
    WriteFile(WebList(), damagedList);
    return exe;
  }
  QString WebList() const { return FixedDataFolder() + "/ListWeb.Tolvane"; }

  const QByteArray damagedList =
      CrLfLines({R"("Alpha","https://a.example/")", R"("Mid""https://m.example/")",
                 R"("Zeta","https://z.example/")"});
};

// The start that finds the damage repairs the list and says so; the records after the broken one
// are in the file, the file as it was beside it, readable by no one the list was not readable by,
// and the next start says nothing.
TEST_F(DamagedFiles, TheRecordsAfterABrokenOneAreStillInTheListFileAfterTheRepair) {
  const QString exe = PlaceRegisteredCopyWithADamagedList();
  ASSERT_EQ(::chmod(QFile::encodeName(WebList()).constData(), 0640), 0);
  Pexolar &run = Start(exe);
  const Window told = run.Message();
  AnswerMessageOk(run, told);
  ASSERT_TRUE(run.WaitForNoWindow([&](const Window &w) { return w.id == told.id; }));
  run.MainBar();
  ExitByButton(run);
  EXPECT_EQ(ReadFile(WebList()),
            CrLfLines({R"("Alpha","https://a.example/")", R"("Zeta","https://z.example/")"}));
  EXPECT_EQ(ReadFile(WebList() + ".damaged"), damagedList);
  struct stat copy {};
  ASSERT_EQ(::stat(QFile::encodeName(WebList() + ".damaged").constData(), &copy), 0);
  EXPECT_EQ(copy.st_mode & 0777, 0640u);

  Pexolar &next = Start(exe);
  next.MainBar();
  EXPECT_FALSE(next.WaitForWindow(Pexolar::IsMessage, 1000).has_value());
  ExitByButton(next);
}

TEST_F(DamagedFiles, AnEndRequestedWhileAStartUpMessageShowsChangesNoDataFile) {
  Pexolar &run = Start(PlaceRegisteredCopyWithADamagedList());
  run.Message();
  const auto before = Snapshot(Prefix());
  ASSERT_EQ(::kill(static_cast<pid_t>(run.Pid()), SIGTERM), 0);
  EXPECT_EQ(run.WaitForExit(), 0) << run.Output().toStdString();
  EXPECT_EQ(Snapshot(Prefix()), before);
}

// Two copies started at the same moment: one runs, the other brings it forward and ends.
TEST_F(DamagedFiles, OfTwoCopiesStartedTogetherOneRunsAndTheOtherEnds) {
  const QString exe = PlaceRegisteredCopyWithADamagedList();
  WriteFile(WebList(), CrLfLines({R"("Alpha","https://a.example/")"}));
  WriteFile(FixedDataFolder() + "/COMData.Tolvane", CountsFile(-1, 0));
  Pexolar &first = Start(exe);
  Pexolar &second = Start(exe);
  ASSERT_TRUE(WaitUntil([&] { return !first.Running() || !second.Running(); }, ExitTimeoutMs));
  Pexolar &running = first.Running() ? first : second;
  Pexolar &ended = first.Running() ? second : first;
  EXPECT_EQ(ended.WaitForExit(), 0) << ended.Output().toStdString();
  running.MainBar();
  ASSERT_TRUE(running.Running());
  ExitByButton(running);
}

} // namespace
} // namespace e2e
