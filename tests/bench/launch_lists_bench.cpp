// Start-up's reading of five full launch lists from the disk, through the host's drive table, as
// the program reads them. Budget: all five lists in under 200 ms, the existence check of every
// File, Folder and Program target included.

#include "core/data/records.h"
#include "core/lists/launch_list_read.h"
#include "core/program.h"
#include "tests/bench/bench_names.h"
#include "tests/bench/host_drive_c.h"
#include "tests/support/fake_ui.h"
#include "toolkit/text_compare.h"

#include <benchmark/benchmark.h>

#include <algorithm>

namespace {

using bench::kItems;

// A program on the host platform, set up as start-up leaves it before the pane window loads: five
// lists of kItems items each in their files, written as the program writes them (sorted), every
// target present on the disk of drive C:.
struct ListsOnDisk {
  QTemporaryDir prefix;
  platform::host::HostPlatform host{bench::SourcesIn(prefix)};
  platform::Platform services = host.services();
  FakeUi ui;
  Program p{services, ui};

  ListsOnDisk() {
    const QString folder = QStringLiteral("C:\\Tolvane\\Tolva Apps\\Pexolar\\");
    QDir().mkpath(HostOf(folder));
    const QString files[GroupCount] = {"ListFile", "ListFold", "ListProg", "ListMail", "ListWeb"};
    QString *paths[GroupCount] = {&p.settings.ListFilePath, &p.settings.ListFoldPath,
                                  &p.settings.ListProgPath, &p.settings.ListMailPath,
                                  &p.settings.ListWebPath};
    int *counts[GroupCount] = {&p.settings.LastIndexFile, &p.settings.LastIndexFold,
                               &p.settings.LastIndexProg, &p.settings.LastIndexMail,
                               &p.settings.LastIndexWeb};
    QStringList names;
    for (int i = 0; i < kItems; ++i)
      names << bench::NameOf(i);
    std::stable_sort(names.begin(), names.end(), [](const QString &a, const QString &b) {
      return tk::CompareIgnoringCase(a, b) < 0;
    });
    for (int g = 0; g < GroupCount; ++g) {
      *paths[g] = folder + files[g] + QStringLiteral(".Tolvane");
      *counts[g] = kItems - 1;
      RecordWriter records;
      for (int i = 0; i < kItems; ++i) {
        const QString target = TargetOf(g, i);
        if (g == GroupFolder)
          QDir().mkpath(HostOf(target));
        else if (g == GroupFile || g == GroupProgram)
          bench::MakeFile(HostOf(target));
        records.Text(names[i]).Text(target).EndRecord();
      }
      records.Save(host.fs, *paths[g]);
    }
  }

  QString HostOf(const QString &windowsPath) const {
    return bench::HostOfDriveC(prefix, windowsPath);
  }

  static QString TargetOf(int g, int i) {
    switch (g) {
    case GroupFile:
      return QStringLiteral("C:\\Data\\Documents\\file%1.txt").arg(i);
    case GroupFolder:
      return QStringLiteral("C:\\Data\\Folders\\folder%1").arg(i);
    case GroupProgram:
      return QStringLiteral("C:\\Programs\\tool%1\\tool%1.exe").arg(i);
    case GroupEmail:
      return QStringLiteral("person%1@example.com").arg(i);
    default:
      return QStringLiteral("https://example.com/page/%1").arg(i);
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
}
BENCHMARK(BM_ReadFiveFullListsAtStartUp)->Unit(benchmark::kMillisecond);

} // namespace
