// Start-up against the floor, side by side on one Xvfb display: from the exec to the main bar
// mapped, for a registered copy with empty lists and with five lists of 2,000 items, and the peak
// memory once the bar shows. The floor is a bare window showing one line of text, the least any
// program drawing text pays; the bare window without it is measured beside them for reference.
// Each round starts the four programs in turn, so the machine's load weighs on all of them alike,
// and over every four rounds each program follows each other one once: a program's start is
// slowed by what the one before it left behind (the X server still freeing its resources, the
// caches it filled), which a merely rotating order would always charge to the same program. The
// figures are medians over the rounds.
//
// Budgets: the start at most 1.05 times the floor's, 1.15 times with the five lists; the peak
// memory at most 1.10 times the floor's.
//
//   pexolar_start_bench [rounds]   (15 by default, at least 7)

#include "tests/bench/budget.h"
#include "tests/bench/start/registered_copy.h"
#include "tests/bench/start/rounds.h"
#include "tests/bench/start/start_clock.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr int ListItems = 2000;
constexpr int DefaultRounds = 15;

// The turn of a round in which a program starts: the rows of a balanced Latin square, in which
// every program follows every other one once over as many rounds as there are programs.
int Starting(int turn, int round, int programs) {
  const int first = turn == 0 ? 0 : turn % 2 == 1 ? (turn + 1) / 2 : programs - turn / 2;
  return (first + round) % programs;
}

struct Series {
  std::vector<double> ms, cpu, mib;
};

} // namespace

int main(int argc, char **argv) {
  QCoreApplication app(argc, argv);
  const int rounds = bench::RoundsAsked(argc, argv, DefaultRounds);

  bench::ClockedScreen screen;
  if (!screen.Ready()) {
    return 1;
  }
  bench::StartClock &clock = screen.Clock();
  const bench::RegisteredCopy plain(0);
  const bench::RegisteredCopy withLists(ListItems);
  if (!plain.Ok() || !withLists.Ok()) {
    std::fprintf(stderr, "the programs' worlds could not be made\n");
    return 1;
  }

  const QString title = QStringLiteral("Pexolar");
  // The yardsticks start in the plain copy's world.
  const QStringList plainEnvironment = plain.Environment(screen.Display());
  struct Contender {
    const char *name;
    QString exe;
    QStringList environment;
    const bench::RegisteredCopy *copy;
  };
  enum { Bare, Text, Plain, WithLists, Contenders };
  static_assert(Contenders % 2 == 0, "the square is balanced only for an even number of programs");
  const std::array<Contender, Contenders> contenders = {
      Contender{"bare window", QStringLiteral(PEXOLAR_BARE_WINDOW), plainEnvironment, nullptr},
      Contender{"the floor (a line of text)", QStringLiteral(PEXOLAR_TEXT_WINDOW), plainEnvironment,
                nullptr},
      Contender{"Pexolar", plain.Exe(), plainEnvironment, &plain},
      Contender{"Pexolar, five lists of 2,000", withLists.Exe(),
                withLists.Environment(screen.Display()), &withLists}};
  // Each figure of one program against another's in the same round; without a budget, printed
  // for reference.
  using Figures = bench::StartFigures;
  struct Ratio {
    const char *what;
    int over, under;
    double Figures::*figure;
    std::optional<double> budget = std::nullopt;
  };
  const std::array<Ratio, 7> ratios = {{
      {"start, the floor / bare window", Text, Bare, &Figures::mappedMs},
      {"peak memory, the floor / bare window", Text, Bare, &Figures::peakMiB},
      {"start, Pexolar / bare window", Plain, Bare, &Figures::mappedMs},
      {"peak memory, Pexolar / bare window", Plain, Bare, &Figures::peakMiB},
      {"start, Pexolar / the floor", Plain, Text, &Figures::mappedMs, 1.05},
      {"start with five lists of 2,000 / the floor", WithLists, Text, &Figures::mappedMs, 1.15},
      {"peak memory, Pexolar / the floor", Plain, Text, &Figures::peakMiB, 1.10},
  }};
  std::array<std::vector<double>, ratios.size()> ratioRounds;
  std::array<Series, Contenders> series;

  // The first round only warms the disk cache and the display.
  for (int round = -1; round < rounds; ++round) {
    std::array<Figures, Contenders> figures;
    for (int turn = 0; turn < Contenders; ++turn) {
      const int which = Starting(turn, std::max(round, 0), Contenders);
      const Contender &c = contenders[static_cast<std::size_t>(which)];
      const std::optional<Figures> measured = clock.Measure(c.exe, c.environment, title);
      if (c.copy != nullptr) {
        c.copy->ClearRuntime();
      }
      if (!measured) {
        std::fprintf(stderr, "%s showed no window titled Pexolar\n", qPrintable(c.exe));
        return 1;
      }
      figures[static_cast<std::size_t>(which)] = *measured;
    }
    if (round < 0) {
      continue;
    }
    for (std::size_t i = 0; i < Contenders; ++i) {
      series[i].ms.push_back(figures[i].mappedMs);
      series[i].cpu.push_back(figures[i].cpuMs);
      series[i].mib.push_back(figures[i].peakMiB);
    }
    for (std::size_t i = 0; i < ratios.size(); ++i) {
      const Ratio &r = ratios[i];
      ratioRounds[i].push_back(figures[static_cast<std::size_t>(r.over)].*r.figure /
                               figures[static_cast<std::size_t>(r.under)].*r.figure);
    }
  }

  std::printf("medians of %d rounds\n", rounds);
  const auto printEach = [&](const char *what, std::vector<double> Series::*values,
                             const char *unit) {
    for (std::size_t i = 0; i < Contenders; ++i) {
      bench::PrintFigure(std::string(what) + ": " + contenders[i].name,
                         bench::Median(series[i].*values), unit);
    }
  };
  printEach("start to bar mapped", &Series::ms, "ms");
  printEach("processor time to bar mapped", &Series::cpu, "ms");
  printEach("peak memory at the bar", &Series::mib, "MiB");
  bool within = true;
  for (std::size_t i = 0; i < ratios.size(); ++i) {
    const Ratio &r = ratios[i];
    if (r.budget) {
      within &= bench::PrintBesideBudget(r.what, bench::Median(ratioRounds[i]), "x", *r.budget);
    } else {
      bench::PrintFigure(r.what, bench::Median(ratioRounds[i]), "x");
    }
  }
  return within ? 0 : 1;
}
