// Start-up's reading of five full launch lists from the disk, through the host's drive table, as
// the program reads them. Budget: all five lists in under 60 ms, the existence check of every
// File, Folder and Program target included.

#include "core/lists/launch_list_read.h"
#include "tests/bench/bench_names.h"
#include "tests/bench/budget.h"
#include "tests/bench/launch_lists_on_disk.h"
#include "tests/bench/program_on_disk.h"

#include <benchmark/benchmark.h>

namespace {

using bench::kItems;

// A program on the host platform, set up as start-up leaves it before the pane window loads: five
// lists of kItems items each in their files on drive C:.
struct ListsOnDisk : bench::ProgramOnDisk {
  bool written = bench::WriteLaunchLists(prefix.path() + QStringLiteral("/drive_c"), kItems);

  ListsOnDisk() {
    QString *paths[GroupCount] = {&p.settings.ListFilePath, &p.settings.ListFoldPath,
                                  &p.settings.ListProgPath, &p.settings.ListMailPath,
                                  &p.settings.ListWebPath};
    int *counts[GroupCount] = {&p.settings.LastIndexFile, &p.settings.LastIndexFold,
                               &p.settings.LastIndexProg, &p.settings.LastIndexMail,
                               &p.settings.LastIndexWeb};
    const QString folder =
        QStringLiteral("C:\\") + QString::fromLatin1(bench::kDataFolder).replace('/', '\\');
    for (int g = 0; g < GroupCount; ++g) {
      *paths[g] = folder + QLatin1Char('\\') + QLatin1String(bench::kListFiles[g]);
      *counts[g] = kItems - 1;
    }
  }

  void Empty() {
    for (ListPair &pair : p.lists.ListItem)
      pair.Clear();
    for (ListPair &pair : p.lists.HDDItem)
      pair.Clear();
  }
};

void BM_ReadFiveFullListsAtStartUp(benchmark::State &state) {
  ListsOnDisk lists;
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
