// Start-up's reading of a long installed-programs list (Guru.Tolvane) from the disk, through the
// host's drive table, as FamilyStart reads it. Budget: 150,000 lines in under 100 ms, the check of
// every listed program's executable included; ten times the lines take about ten times as long, so
// a tenth of them has a tenth of the budget.

#include "core/data/records.h"
#include "core/family/family.h"
#include "tests/bench/budget.h"
#include "tests/bench/program_on_disk.h"

#include <benchmark/benchmark.h>

namespace {

// Programs of the family that are really there, this one among them; the other lines name
// programs on this drive that were removed since, whose lines are kept aside.
constexpr int kPresent = 100;

struct GuruOnDisk : bench::ProgramOnDisk {
  explicit GuruOnDisk(int count) {
    const QString family = QStringLiteral("C:\\Tolvane\\Brenmoor\\");
    QDir().mkpath(HostOf(family));
    p.settings.GuruFilePath = family + QStringLiteral("Guru.Tolvane");
    p.start.AppFolder = QStringLiteral("C:\\Apps\\Pexolar\\");
    p.start.AppExePath = p.start.AppFolder + QStringLiteral("Pexolar.exe");
    bench::MakeFile(HostOf(p.start.AppExePath));
    RecordWriter lines;
    lines.Text(QStringLiteral("Pexolar")).Text(QStringLiteral("Launcher")).Number(229050401);
    lines.Text(p.start.AppFolder).EndRecord();
    for (int i = 1; i < count; ++i) {
      const QString name = QStringLiteral("Tool%1").arg(i);
      const QString folder = QStringLiteral("C:\\Apps\\%1\\").arg(name);
      if (i % (count / kPresent) == 0)
        bench::MakeFile(HostOf(folder + name + QStringLiteral(".exe")));
      lines.Text(name).Text(QStringLiteral("Tool")).Number(229050401).Text(folder).EndRecord();
    }
    lines.Save(host.fs, p.settings.GuruFilePath);
  }
};

// The list's length is the argument: the reading grows linearly with it. Each figure is of reads
// over two seconds: the first read of a process also pays for the pages of memory it is the first
// to touch, which on a loaded virtual machine can alone cost several hundred milliseconds, and a
// figure of that read alone would tell of the machine more than of the reading.
void BM_ReadAnInstalledProgramsList(benchmark::State &state) {
  const int lines = static_cast<int>(state.range(0));
  GuruOnDisk guru(lines);
  int kept = -1;
  for (auto _ : state) {
    bool shortOfCount = false;
    kept = FamABGetGuruInfo(guru.p, lines - 1, shortOfCount);
  }
  if (kept != kPresent - 1 || guru.p.family.InFamily == 0 ||
      static_cast<int>(guru.p.family.GuruLinesKept.size()) != lines - kPresent)
    state.SkipWithError("the list was not read whole");
  state.counters[bench::kBudget] = 100.0 * lines / 150000;
}
BENCHMARK(BM_ReadAnInstalledProgramsList)
    ->Arg(15000)
    ->Arg(150000)
    ->MinTime(2.0)
    ->Unit(benchmark::kMillisecond);

} // namespace
