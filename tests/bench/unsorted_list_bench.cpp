// Reading a list of 200,000 records that is not sorted (a file edited by hand or by another
// program) at start-up, with a list control of the Launch List pane following it as the pane's
// lists do. Budget: under 1 s; sorting such a list must cost no walk of the list per record.

#include "core/data/records.h"
#include "core/lists/launch_list_read.h"
#include "tests/bench/bench_names.h"
#include "tests/bench/budget.h"
#include "tests/bench/program_on_disk.h"
#include "toolkit/list_controls.h"
#include "windows/choose/list_mirror.h"

#include <benchmark/benchmark.h>

#include <QDir>

#include <algorithm>
#include <numeric>
#include <random>

namespace {

constexpr int kRecords = 200000;

struct UnsortedList : bench::ProgramOnDisk {
  tk::ComboBox shown;
  bool written = false;

  UnsortedList() {
    p.settings.ListWebPath = QStringLiteral("C:\\ListWeb.Tolvane");
    std::vector<int> order(kRecords);
    std::iota(order.begin(), order.end(), 0);
    std::shuffle(order.begin(), order.end(), std::mt19937(20240315));
    RecordWriter records;
    for (const int i : order)
      records.Text(bench::NameOf(i))
          .Text(QStringLiteral("https://example.com/page/%1").arg(i))
          .EndRecord();
    QDir().mkpath(HostOf(QStringLiteral("C:\\")));
    try {
      records.Save(host.fs, p.settings.ListWebPath);
      written = true;
    } catch (const platform::Failure &) {
    }
    MirrorList(p.lists.ListItem[GroupWebURL].Names, shown);
  }
};

void BM_ReadAnUnsortedListOf200000Records(benchmark::State &state) {
  UnsortedList list;
  if (!list.written) {
    state.SkipWithError("the list could not be written");
    return;
  }
  for (auto _ : state) {
    state.PauseTiming();
    list.p.lists.ListItem[GroupWebURL].Clear();
    state.ResumeTiming();
    ActionLaunchListGet(list.p, GroupWebURL);
  }
  const ListPair &read = list.p.lists.ListItem[GroupWebURL];
  if (read.Count() != kRecords || list.shown.ListCount() != kRecords)
    state.SkipWithError("the list was not read whole");
  for (int i = 0; i < read.Count(); ++i) {
    const bool sorted = i == 0 || !NameList::SortsBefore(read.Names.At(i), read.Names.At(i - 1));
    const bool beside =
        read.Paths.At(i).section('/', -1).toInt() == read.Names.At(i).section(' ', -1).toInt();
    if (!sorted || !beside) {
      state.SkipWithError("the list is out of order, or a path stands beside another name");
      break;
    }
  }
  state.counters[bench::kBudget] = 1000;
}
BENCHMARK(BM_ReadAnUnsortedListOf200000Records)->Unit(benchmark::kMillisecond);

} // namespace
