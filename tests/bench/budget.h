#pragma once
// How `./dev bench` prints a figure: what was measured, the figure, and beside it its budget and
// whether it is met. Both benchmark programs print through it.

#include <cstdio>
#include <string>

namespace bench {

// The counter a benchmark sets to its budget, in the benchmark's own time unit.
inline constexpr char kBudget[] = "budget";

// Prints one line and returns whether the figure is within the budget (at most its value).
inline bool PrintBesideBudget(const std::string &what, double figure, const std::string &unit,
                              double budget) {
  const bool within = figure <= budget;
  std::printf("%-62s %9.2f %-3s  budget %7.2f %-3s  %s\n", what.c_str(), figure, unit.c_str(),
              budget, unit.c_str(), within ? "ok" : "OVER");
  std::fflush(stdout);
  return within;
}

// A figure printed for reference, without a budget of its own.
inline void PrintFigure(const std::string &what, double figure, const std::string &unit) {
  std::printf("%-62s %9.2f %-3s\n", what.c_str(), figure, unit.c_str());
  std::fflush(stdout);
}

} // namespace bench
