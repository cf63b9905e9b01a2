// Start-up's reading of five full launch lists, and one completion keystroke against a full list.
// Budgets: all five lists read in under 200 ms; one keystroke in under 100 µs.

#include "core/launch_list_read.h"
#include "core/program.h"
#include "core/records.h"
#include "platform/fake/fake_platform.h"
#include "tests/support/fake_ui.h"
#include "toolkit/text_compare.h"

#include <benchmark/benchmark.h>

#include <algorithm>

namespace {

constexpr int kItems = 10000;

// Names as users give them: mixed case, so the sorting folds case on every comparison.
QString NameOf(int i) {
  static const char *const kStems[] = {"Report", "notes", "TOOL", "Photo", "mail", "Zip"};
  return QStringLiteral("%1 %2").arg(QLatin1String(kStems[i % 6])).arg(i, 5, 10, QLatin1Char('0'));
}

// A program set up as start-up leaves it before the pane window loads: five lists of kItems
// items each, written as the program writes them (sorted), every target present.
struct FullLists {
  platform::fake::FakePlatform fake;
  platform::Platform services = fake.services();
  FakeUi ui;
  Program p{services, ui};

  FullLists() {
    const QString folder = QStringLiteral("C:\\Tolvane\\Tolva Apps\\Pexolar\\");
    const QString files[GroupCount] = {"ListFile", "ListFold", "ListProg", "ListMail", "ListWeb"};
    QString *paths[GroupCount] = {&p.settings.ListFilePath, &p.settings.ListFoldPath,
                                  &p.settings.ListProgPath, &p.settings.ListMailPath,
                                  &p.settings.ListWebPath};
    int *counts[GroupCount] = {&p.settings.LastIndexFile, &p.settings.LastIndexFold,
                               &p.settings.LastIndexProg, &p.settings.LastIndexMail,
                               &p.settings.LastIndexWeb};
    QStringList names;
    for (int i = 0; i < kItems; ++i)
      names << NameOf(i);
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
          fake.fs.PutFolder(target);
        else if (g == GroupFile || g == GroupProgram)
          fake.fs.PutFile(target, {});
        records.Text(names[i]).Text(target).EndRecord();
      }
      fake.fs.PutFile(*paths[g], records.Bytes());
    }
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
    fake.fs.calls.clear();
  }
};

void BM_ReadFiveFullListsAtStartUp(benchmark::State &state) {
  FullLists lists;
  for (auto _ : state) {
    state.PauseTiming();
    lists.Empty();
    state.ResumeTiming();
    ActionLaunchListsLoad(lists.p);
  }
  if (lists.p.lists.ListItem[GroupWebURL].Count() != kItems ||
      lists.p.lists.HDDItem[GroupFolder].Count() != kItems)
    state.SkipWithError("the lists were not read whole");
}
BENCHMARK(BM_ReadFiveFullListsAtStartUp)->Unit(benchmark::kMillisecond);

// One keystroke: the typed name's first match in a full sorted list, as completion asks for it.
void BM_CompleteOneKeystroke(benchmark::State &state) {
  NameList names;
  for (int i = 0; i < kItems; ++i)
    names.Add(NameOf(i));
  const QString typed[] = {"rep", "NOTES 04", "zip 09999", "photo 5", "nothing like it"};
  const QString &prefix = typed[state.range(0)];
  for (auto _ : state)
    benchmark::DoNotOptimize(names.FirstStartingWith(prefix));
  state.SetLabel(prefix.toStdString());
}
BENCHMARK(BM_CompleteOneKeystroke)->DenseRange(0, 4)->Unit(benchmark::kMicrosecond);

} // namespace
