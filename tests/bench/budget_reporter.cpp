/*
 * Picks from each batch of runs the one figure per benchmark that counts: the median aggregate, or
 * the lone run of a benchmark without repetitions. It prints that figure beside the benchmark's
 * kBudget counter. A failure, a missing budget or an overrun clears allWithin_ for good.
 */
#include "tests/bench/budget_reporter.h"

#include "tests/bench/budget.h"

namespace bench {

bool BudgetReporter::ReportContext(const Context &) { return true; }

void BudgetReporter::ReportRuns(const std::vector<Run> &runs) {
  for (const Run &run : runs) {
    const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
    const bool single = run.run_type == Run::RT_Iteration && run.repetitions <= 1;
    if (!median && !single) {
      continue;
    }
    std::string what = run.run_name.str();
    if (!run.report_label.empty()) {
      what += " (" + run.report_label + ")";
    }
    if (run.error_occurred) {
      std::printf("%-56s failed: %s\n", what.c_str(), run.error_message.c_str());
      allWithin_ = false;
      continue;
    }
    const auto budget = run.counters.find(kBudget);
    if (budget == run.counters.end()) {
      std::printf("%-56s has no budget\n", what.c_str());
      allWithin_ = false;
      continue;
    }
    // The &= keeps the flag false once any earlier run has cleared it.
    allWithin_ &= PrintBesideBudget(what, run.GetAdjustedRealTime(),
                                    benchmark::GetTimeUnitString(run.time_unit), budget->second);
  }
}

} // namespace bench
