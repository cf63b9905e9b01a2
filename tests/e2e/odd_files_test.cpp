// What stands in a data file's place that is no file of the user's own: a link to another user's
// file, a FIFO. The program says so, runs or refuses at once, and leaves it as it was.

#include "tests/e2e/bar_session.h"
#include "tests/e2e/saved_data.h"

#include <QFile>
#include <QFileInfo>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace e2e {
namespace {

class OddFiles : public BarTest {
protected:
  QString WebList() const { return FixedDataFolder() + "/ListWeb.Tolvane"; }
  static bool IsFifo(const QString &path) {
    struct stat info {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 && S_ISFIFO(info.st_mode);
  }
  static void MakeFifo(const QString &path) {
    QFile::remove(path);
    ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0) << path.toStdString();
  }
};

// Another user's notes, which a link in the data folder leads to: the start names the link, and
// neither adding a web page nor the exit writes a byte into the notes or copies them anywhere.
TEST_F(OddFiles, ALinkToAnotherUsersFileLeavesThatFileAsItWas) {
  if (::getuid() != 0) {
    GTEST_SKIP() << "only root can give a file to another user";
  }
  const QString exe = PlaceRegisteredCopy();
  const QString notes = Root() + "/other/notes.txt";
  WriteFile(notes, "their notes\n");
  uid_t other = 61000;
  while (::getpwuid(other) != nullptr) {
    ++other;
  }
  ASSERT_EQ(::chown(QFile::encodeName(notes).constData(), other, other), 0);
  ASSERT_TRUE(QFile::link(notes, WebList()));

  Pexolar &run = Start(exe);
  AnswerMessageOk(run, run.Message());
  ASSERT_TRUE(AddWebPage(run.MainBar(), "https://b.example/", "Beta"))
      << "the web pane did not open";
  ExitByButton(run);

  EXPECT_EQ(ReadFile(notes), "their notes\n");
  EXPECT_EQ(QFileInfo(WebList()).symLinkTarget(), notes);
  EXPECT_FALSE(QFile::exists(WebList() + ".damaged"));
  EXPECT_EQ(Snapshot(Root() + "/other").size(), 1u);
  EXPECT_TRUE(OpenerRecord().isEmpty()) << "a bug report was offered and mailed";
}

// A FIFO in place of a list: the start does not wait for a writer, says which file it cannot
// read, runs, and leaves the FIFO.
TEST_F(OddFiles, AFifoInPlaceOfAListIsSaidAndTheProgramRuns) {
  const QString exe = PlaceRegisteredCopy();
  MakeFifo(WebList());

  Pexolar &run = Start(exe);
  AnswerMessageOk(run, run.Message());
  run.MainBar();
  ExitByButton(run);

  EXPECT_TRUE(IsFifo(WebList()));
  EXPECT_TRUE(OpenerRecord().isEmpty()) << "a bug report was offered and mailed";
}

// A FIFO in place of the drive table: no drive holds the program, which says so, naming the
// table's file, and ends.
TEST_F(OddFiles, AFifoInPlaceOfTheDriveTableIsSaidAndTheProgramEnds) {
  const QString exe = PlaceRegisteredCopy();
  MakeFifo(Prefix() + "/drives");

  Pexolar &run = Start(exe);
  AnswerMessageOk(run, run.Message());
  EXPECT_EQ(run.WaitForExit(), 0) << run.Output().toStdString();
  EXPECT_TRUE(IsFifo(Prefix() + "/drives"));
}

} // namespace
} // namespace e2e
