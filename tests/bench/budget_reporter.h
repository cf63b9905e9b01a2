#pragma once
// Reports each benchmark's median (or its one run, without repetitions) beside the budget the
// benchmark set in its kBudget counter, and remembers whether every budget was met.

#include <benchmark/benchmark.h>

namespace bench {

class BudgetReporter : public benchmark::BenchmarkReporter {
public:
  bool ReportContext(const Context &context) override;
  void ReportRuns(const std::vector<Run> &runs) override;

  // False once a benchmark failed, went over its budget or had none.
  bool AllWithinBudget() const { return allWithin_; }

private:
  bool allWithin_ = true;
};

} // namespace bench
