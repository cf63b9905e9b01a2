#pragma once
// Runs one of this test program's DISABLED_ChildProcess tests in a new process of the program.
// The child inherits the environment as it stands, less the slice of the tests this process runs:
// the child runs the one test it is named, whichever slice the parent belongs to.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>

#include <memory>
#include <string>

struct ChildResult {
  bool passed = false;
  std::string output;
};

inline QProcessEnvironment ChildEnvironment() {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.remove(QStringLiteral("GTEST_TOTAL_SHARDS"));
  environment.remove(QStringLiteral("GTEST_SHARD_INDEX"));
  return environment;
}

// Starts the child test without waiting for it.
inline std::unique_ptr<QProcess> StartChildProcess(const char *test) {
  auto child = std::make_unique<QProcess>();
  child->setProcessEnvironment(ChildEnvironment());
  child->start(QCoreApplication::applicationFilePath(),
               {QStringLiteral("--gtest_also_run_disabled_tests"),
                QStringLiteral("--gtest_filter=DISABLED_ChildProcess.") + QLatin1String(test)});
  return child;
}

// Waits for a child started before, serving this process's events meanwhile, so that the parent
// can answer it.
inline ChildResult FinishChildProcess(QProcess &child) {
  QElapsedTimer waited;
  waited.start();
  while (child.state() != QProcess::NotRunning && waited.elapsed() < 20000) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  }
  return {child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0,
          child.readAllStandardOutput().toStdString()};
}

inline ChildResult RunInChildProcess(const char *test) {
  return FinishChildProcess(*StartChildProcess(test));
}
