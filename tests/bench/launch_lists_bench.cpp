// Start-up's reading of five full launch lists from the disk, through the host's drive table, as
// the program reads them. Budget: all five lists in under 60 ms, the existence check of every
// File, Folder and Program target included.

#include "core/lists/launch_list_read.h"
#include "tests/bench/bench_names.h"
#include "tests/bench/budget.h"
#include "tests/bench/lists_on_disk.h"

#include <benchmark/benchmark.h>

namespace {

using bench::kItems;

void BM_ReadFiveFullListsAtStartUp(benchmark::State &state) {
  bench::ListsOnDisk lists;
  if (!lists.written) {
    state.SkipWithError("the lists could not be written");
    return;
  }
  for (auto _ : state) {
    state.PauseTiming();
    lists.Empty();
    state.ResumeTiming();
    ActionLaunchListsLoad(lists.p);
  }
  for (const ListPair &pair : lists.p.lists.ListItem) {
    if (pair.Count() != kItems)
      state.SkipWithError("a list was not read whole");
  }
  state.counters[bench::kBudget] = 60;
}
BENCHMARK(BM_ReadFiveFullListsAtStartUp)->Unit(benchmark::kMillisecond);

} // namespace
