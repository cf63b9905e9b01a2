// Data folders that cannot be written, as a drive with its write-protect switch on leaves them:
// the program says so once in plain words, runs, keeps nothing and offers no bug report.

#include "tests/e2e/bar_session.h"
#include "tests/e2e/saved_data.h"

#include <QFile>

#include <sys/stat.h>

namespace e2e {
namespace {

class ReadOnlyData : public BarTest {
protected:
  ~ReadOnlyData() override {
    for (const QString &folder : protectedFolders_) {
      ::chmod(QFile::encodeName(folder).constData(), 0755);
    }
  }
  // Takes the write permission off the folder, as a write-protected drive shows its folders.
  void Protect(const QString &folder) {
    ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0555), 0) << folder.toStdString();
    protectedFolders_.push_back(folder);
  }

private:
  std::vector<QString> protectedFolders_;
};

TEST_F(ReadOnlyData, ARegisteredCopySaysSoOnceRunsAndKeepsNothing) {
  const QString exe = PlaceRegisteredCopy();
  WriteData("ListWeb.Tolvane", CrLfLines({R"("Alpha","https://a.example/")"}));
  Protect(DriveC() + "/Tolvane/Brenmoor");
  Protect(FixedDataFolder());
  const auto before = Snapshot(Prefix());

  Pexolar &run = Start(exe);
  AnswerMessageOk(run, run.Message());
  ASSERT_TRUE(AddWebPage(run.MainBar(), "https://b.example/", "Beta"))
      << "the web pane did not open";
  ExitByButton(run);

  EXPECT_EQ(Snapshot(Prefix()), before);
  EXPECT_TRUE(OpenerRecord().isEmpty()) << "a bug report was offered and mailed";
}

// A new removable drive with its switch on: the agreement and the name are asked as on a first
// start, after the one message, and nothing is made on the drive.
TEST_F(ReadOnlyData, ANewWriteProtectedDriveSaysSoOnceAndMakesNothing) {
  const QString stick = Root() + "/stick";
  AddDrive('e', "removable", stick);
  const QString exe = PlaceProgram(stick + "/Pexolar");
  Protect(stick);
  const auto before = Snapshot(stick);

  Pexolar &run = Start(exe);
  AnswerMessageOk(run, run.Message());
  AcceptFirstStart(run, "Ada");
  ExitByButton(run);

  EXPECT_EQ(Snapshot(stick), before);
  EXPECT_FALSE(QFile::exists(stick + "/Tolvane"));
  EXPECT_TRUE(OpenerRecord().isEmpty()) << "a bug report was offered and mailed";
}

} // namespace
} // namespace e2e
