// Every change is written as the user makes it: the cost of one web page added to a list of
// kItems items, its list file and its count file written whole through a temporary file, flushed
// to the disk and renamed, on the host. Budget: under 20 ms. And the exit of a run that changed
// nothing: it writes no file at all (budget: under 1 ms).

#include "core/data/save_changes.h"
#include "core/lists/launch_list_read.h"
#include "core/lists/launch_list_web.h"
#include "tests/bench/budget.h"
#include "tests/bench/lists_on_disk.h"

#include <QDir>

#include <benchmark/benchmark.h>

#include <map>

#include <sys/stat.h>

namespace {

// Lists read as start-up reads them, with the settings files written as the exit leaves them.
struct StartedOnDisk : bench::ListsOnDisk {
  StartedOnDisk() {
    p.start.StartingUp = -1;
    ActionLaunchListsLoad(p);
    p.start.StartingUp = 0;
    SaveUnwrittenAtExit(p);
  }

  // Each data file by its inode and modification time: a file written through a rename is a new
  // file.
  std::map<QString, std::pair<ino_t, long long>> Files() const {
    std::map<QString, std::pair<ino_t, long long>> files;
    const QDir folder(prefix.path() + QStringLiteral("/drive_c/") +
                      QLatin1String(bench::kDataFolder));
    for (const QString &name : folder.entryList(QDir::Files | QDir::Hidden)) {
      struct stat info {};
      if (::stat(QFile::encodeName(folder.filePath(name)).constData(), &info) == 0)
        files[name] = {info.st_ino, info.st_mtim.tv_sec * 1000000000LL + info.st_mtim.tv_nsec};
    }
    return files;
  }
};

void BM_OneWebPageAddedIsWrittenAtOnce(benchmark::State &state) {
  StartedOnDisk run;
  if (!run.written) {
    state.SkipWithError("the lists could not be written");
    return;
  }
  int added = 0;
  for (auto _ : state) {
    state.PauseTiming();
    const QString number = QString::number(added++);
    state.ResumeTiming();
    ActionListAddWeb(run.p, QStringLiteral("Added ") + number,
                     QStringLiteral("https://added.example/") + number);
  }
  if (run.p.lists.ListItem[GroupWebURL].Count() != bench::kItems + added ||
      run.p.settings.LastIndexWeb != bench::kItems + added - 1 ||
      !run.p.settings.FilesNotSaved.empty())
    state.SkipWithError("an add was not written");
  state.counters[bench::kBudget] = 20;
}
BENCHMARK(BM_OneWebPageAddedIsWrittenAtOnce)->Unit(benchmark::kMillisecond);

void BM_ExitWithNothingChangedWritesNothing(benchmark::State &state) {
  StartedOnDisk run;
  if (!run.written) {
    state.SkipWithError("the lists could not be written");
    return;
  }
  const auto before = run.Files();
  for (auto _ : state)
    SaveUnwrittenAtExit(run.p);
  if (run.Files() != before)
    state.SkipWithError("the exit wrote a file");
  state.counters[bench::kBudget] = 1;
}
BENCHMARK(BM_ExitWithNothingChangedWritesNothing)->Unit(benchmark::kMillisecond);

} // namespace
