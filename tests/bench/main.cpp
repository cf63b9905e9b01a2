// The benchmarks run offscreen: the keystroke benchmark types into a real command box. Each
// figure is printed beside its budget; the exit status says whether every budget was met.

#include "tests/bench/budget_reporter.h"

#include <QApplication>

#include <benchmark/benchmark.h>

int main(int argc, char **argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv))
    return 1;
  bench::BudgetReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return reporter.AllWithinBudget() ? 0 : 1;
}
