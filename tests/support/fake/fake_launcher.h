#pragma once
// Records what the program asked to open or start; starts nothing. Calls are logged as
// "ShellOpen" (target), "StartCommandLine" (command line) and "StartScreenSaver" (empty).

#include "platform/platform.h"
#include "tests/support/fake/fake_recorder.h"

#include <functional>

namespace platform::fake {

class FakeLauncher : public Launcher, public Recorder {
public:
  int shellOpenResult = 42; // what ShellOpen returns; 32 or below is a failure, 2 missing
  bool startCommandLineResult = true;
  bool hasSettingsProgram = true; // what HasSettingsProgram answers
  // Runs inside every ShellOpen and StartCommandLine, before it answers: a test looks at the
  // program as it is at the moment a target opens.
  std::function<void(const QString &target)> whileOpening;
  // Where the program asked the opener's failures to go; a test calls it as the opener would,
  // once it ended.
  OpenerFailureReport opener;

  int ShellOpen(const QString &target) override {
    Record(QStringLiteral("ShellOpen"), target);
    if (whileOpening)
      whileOpening(target);
    return shellOpenResult;
  }
  bool StartCommandLine(const QString &commandLine) override {
    Record(QStringLiteral("StartCommandLine"), commandLine);
    if (whileOpening)
      whileOpening(commandLine);
    return startCommandLineResult;
  }
  void ReportOpenerFailures(OpenerFailureReport report) override { opener = std::move(report); }
  bool HasSettingsProgram() override { return hasSettingsProgram; }
  void StartScreenSaver() override { Record(QStringLiteral("StartScreenSaver"), {}); }
};

} // namespace platform::fake
