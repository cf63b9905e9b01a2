#pragma once
// The rounds of the benchmarks on the X display: how many are run, and the median of a figure
// over them.

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace bench {

// The rounds asked for as the first argument, at least 7; `otherwise` when none is given.
inline int RoundsAsked(int argc, char **argv, int otherwise) {
  constexpr int fewest = 7;
  return argc > 1 ? std::max(fewest, std::atoi(argv[1])) : otherwise;
}

inline double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

} // namespace bench
