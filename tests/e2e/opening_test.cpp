// What a command opens on this desktop: a document goes to the opener whatever its bits, a
// program is found by its bare name and works in the home folder, and a folder may be typed as a
// host path.

#include "tests/e2e/bar_session.h"
#include "tests/e2e/saved_data.h"

#include <QFile>

namespace e2e {
namespace {

class Opening : public BarTest {
protected:
  // An executable script that leaves a mark, with its working folder, when it runs.
  void WriteMarkingScript(const QString &hostPath) {
    WriteFile(hostPath, "#!/bin/sh\npwd > '" + Mark().toUtf8() + "'\n");
    ASSERT_TRUE(
        QFile::setPermissions(hostPath, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
  }
  QString Mark() const { return Root() + QStringLiteral("/ran"); }
};

TEST_F(Opening, AnExecutableScriptNamedAsTextGoesToTheOpenerAndDoesNotRun) {
  const QString notes = DriveC() + QStringLiteral("/Docs/notes.txt");
  WriteMarkingScript(notes);
  WriteData("ListFile.Tolvane", CrLfLines({R"("Notes","C:\Docs\notes.txt")"}));
  WriteData("Set.Tolvane", FixedSetFile(2400, 3600, 0, -1, -1));
  const auto [run, bar] = StartToBar();

  EnterCommand(*run, bar, "f-no");
  EXPECT_TRUE(WaitUntil([&] { return !OpenerRecord().isEmpty(); }, 5000))
      << "nothing was opened; the program said:\n"
      << run->Output().toStdString();
  EXPECT_EQ(OpenerRecord(), QStringList{notes});
  ExitByButton(*run);
  EXPECT_FALSE(QFile::exists(Mark())) << "the document ran as a program";
}

TEST_F(Opening, AProgramOnThePathStartsByItsBareNameInTheHomeFolder) {
  WriteMarkingScript(Root() + QStringLiteral("/bin/mytool"));
  const auto [run, bar] = StartToBar();

  EnterCommand(*run, bar, "p=mytool");
  EXPECT_TRUE(WaitUntil([&] { return QFile::exists(Mark()); }, 5000))
      << "the program did not run; Pexolar said:\n"
      << run->Output().toStdString();
  EXPECT_EQ(ReadFile(Mark()).value_or(QByteArray()).trimmed(), Home().toUtf8());
  EXPECT_TRUE(OpenerRecord().isEmpty());
  ExitByButton(*run);
}

TEST_F(Opening, AFolderTypedAsAHostPathOpens) {
  const QString folder = Root() + QStringLiteral("/Shared Files");
  ASSERT_TRUE(QDir().mkpath(folder));
  const auto [run, bar] = StartToBar();

  EnterCommand(*run, bar, "d=" + folder);
  EXPECT_TRUE(WaitUntil([&] { return !OpenerRecord().isEmpty(); }, 5000))
      << "nothing was opened; the program said:\n"
      << run->Output().toStdString();
  EXPECT_EQ(OpenerRecord(), QStringList{folder});
  ExitByButton(*run);
}

} // namespace
} // namespace e2e
