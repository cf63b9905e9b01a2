// Every trapped failure and every launch the desktop could not carry out leaves its tag and its
// cause in the failure log, so a bug report's tag can be matched with what went wrong.

#include "core/commands/launchers.h"
#include "core/messages/message_trap.h"
#include "tests/support/program_fixture.h"

#include <QMessageLogContext>

#include <gtest/gtest.h>

namespace {

// The lines written through the failure category while it lives; nothing else is kept.
class FailureLines {
public:
  FailureLines() : before_(qInstallMessageHandler(&Keep)) { lines().clear(); }
  ~FailureLines() { qInstallMessageHandler(before_); }
  FailureLines(const FailureLines &) = delete;
  FailureLines &operator=(const FailureLines &) = delete;

  static QStringList &lines() {
    static QStringList kept;
    return kept;
  }

private:
  static void Keep(QtMsgType type, const QMessageLogContext &context, const QString &text) {
    if (type == QtWarningMsg && QLatin1String(context.category) == "pexolar.failure")
      lines() << text;
  }

  QtMessageHandler before_;
};

class FailureLog : public ProgramTest {
protected:
  FailureLines log;
};

TEST_F(FailureLog, ATrappedFailureWritesItsTagAndCause) {
  messages.Answer(MessageReply::Cancel);
  MessageTrap(p, "Pexolar:Bug:ActionListAddNew",
              [] { throw platform::Failure("cannot write: C:\\Lists\\Program.txt"); });
  EXPECT_EQ(FailureLines::lines(),
            QStringList{"Pexolar:Bug:ActionListAddNew: cannot write: C:\\Lists\\Program.txt"});
}

TEST_F(FailureLog, ALaunchersOwnFailureWritesItsTagAndCause) {
  fake.launcher.FailOn("ShellOpen");
  ActionProgramStartA(p, "C:\\Docs\\a.txt");
  ASSERT_EQ(FailureLines::lines().size(), 1);
  EXPECT_TRUE(FailureLines::lines()[0].startsWith("Pexolar:Bug:ActionProgramStartA: ShellOpen"))
      << FailureLines::lines()[0].toStdString();
}

TEST_F(FailureLog, ATargetThatCouldNotBeOpenedWritesWhatFailed) {
  fake.launcher.shellOpenResult = platform::Launcher::FileNotFound;
  messages.Answer(MessageReply::OK);
  ActionProgramStartA(p, "C:\\Docs\\gone.txt");
  ASSERT_EQ(FailureLines::lines().size(), 1);
  EXPECT_TRUE(FailureLines::lines()[0].contains("C:\\Docs\\gone.txt"));
  EXPECT_TRUE(FailureLines::lines()[0].contains("no such file"));
}

} // namespace
