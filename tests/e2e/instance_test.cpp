#include "tests/e2e/bar_session.h"
#include "tests/e2e/saved_data.h"

#include <QDir>
#include <QFile>

#include <sys/stat.h>
#include <unistd.h>

namespace e2e {
namespace {

class SecondStart : public BarTest {
protected:
  // The temporary folder a copy started without a runtime folder keeps its gate in.
  QString Temporary() const { return Root() + "/tmp"; }
  QString FallbackGateFolder() const {
    return Temporary() + "/pexolar-" + QString::number(::getuid());
  }
  // Starts the copy without a runtime folder, as a session without one (su, ssh, cron) would.
  Pexolar &StartWithoutRuntimeFolder(const QString &exe) {
    QDir().mkpath(Temporary());
    return Start(exe, [this](QProcessEnvironment &environment) {
      environment.remove("XDG_RUNTIME_DIR");
      environment.insert("TMPDIR", Temporary());
    });
  }
  // A copy that shows a message, answered OK, then its bar; the message was no bug report,
  // which OK (Yes) would have mailed through the opener.
  void ExpectOnePlainMessageThenTheBar(Pexolar &run) {
    AnswerMessageOk(run, run.Message());
    run.MainBar();
    EXPECT_FALSE(run.WaitForWindow(Pexolar::IsMessage, 1000).has_value());
    EXPECT_TRUE(OpenerRecord().isEmpty());
  }
};

TEST_F(SecondStart, EndsAtOnceAndLeavesEveryFileAlone) {
  const QString exe = PlaceProgram(DriveC() + "/Apps/Pexolar");
  Pexolar &first = Start(exe);
  AcceptFirstStart(first, "Ada");
  const auto prefixBefore = Snapshot(Prefix());
  const auto homeBefore = Snapshot(Home());

  Pexolar &second = Start(exe);

  EXPECT_EQ(second.WaitForExit(), 0) << second.Output().toStdString();
  EXPECT_EQ(Snapshot(Prefix()), prefixBefore);
  EXPECT_EQ(Snapshot(Home()), homeBefore);
  // The running copy goes on and still ends in good order.
  ASSERT_TRUE(first.Running());
  ExitByButton(first);
}

// One copy started in the desktop session, another without its runtime folder: they look for each
// other at two gates, but the second finds the data in use, says so and ends, touching nothing.
TEST_F(SecondStart, ACopyOfAnotherEnvironmentFindsTheDataInUseAndEnds) {
  const QString exe = PlaceRegisteredCopy();
  Pexolar &first = Start(exe);
  first.MainBar();
  const auto prefixBefore = Snapshot(Prefix());

  Pexolar &second = StartWithoutRuntimeFolder(exe);
  const Window refusal = second.Message();
  AnswerMessageOk(second, refusal);
  EXPECT_EQ(second.WaitForExit(), 0) << second.Output().toStdString();
  EXPECT_EQ(Snapshot(Prefix()), prefixBefore);
  ASSERT_TRUE(first.Running());
  ExitByButton(first);
}

// Another user made the folder the gate falls back to without a runtime folder, open to all: the
// gate cannot work there and says so, and the program runs. A second copy still cannot run beside
// it on the same data, so the item the first adds is kept.
TEST_F(SecondStart, AGateFolderOfAnotherOwnerOrModeIsRefusedAndTheDataStillGuarded) {
  const QString exe = PlaceRegisteredCopy();
  QDir().mkpath(FallbackGateFolder());
  const QByteArray gate = QFile::encodeName(FallbackGateFolder());
  ASSERT_EQ(::chmod(gate.constData(), 0777), 0);
  if (::geteuid() == 0) {
    ASSERT_EQ(::chown(gate.constData(), 65534, 65534), 0);
  }

  Pexolar &first = StartWithoutRuntimeFolder(exe);
  ExpectOnePlainMessageThenTheBar(first);
  ASSERT_TRUE(AddWebPage(first.MainBar(), "https://a.example/", "Alpha"))
      << "the web pane did not open";

  Pexolar &second = StartWithoutRuntimeFolder(exe);
  AnswerMessageOk(second, second.Message());
  EXPECT_EQ(second.WaitForExit(), 0) << second.Output().toStdString();

  ASSERT_TRUE(first.Running());
  ExitByButton(first);
  EXPECT_EQ(ReadFile(FixedDataFolder() + "/ListWeb.Tolvane"),
            CrLfLines({R"("Alpha","https://a.example/")"}));
}

} // namespace
} // namespace e2e
