// The program idle against the floor, on one Xvfb display with a notification area: the wake-ups
// per second of the whole process (the context switches of all its threads) over 10 s with the
// pointer away, for the floor (a bare window showing one line of text, as in the start-up
// benchmark), for the bar shown and for the bar hidden in the notification area. A launcher waits
// all day: whatever it does while nobody uses it is paid in battery. Each round measures the three
// in turn; the figures are medians over the rounds, each difference taken within its round.
//
// Budgets: the bar shown at most 2 wake-ups a second above the floor, hidden at most 1 above.
//
//   pexolar_idle_bench [rounds]   (3 by default)

#include "tests/bench/budget.h"
#include "tests/bench/start/registered_copy.h"
#include "tests/bench/start/rounds.h"
#include "tests/bench/start/start_clock.h"
#include "tests/e2e/desktop.h"
#include "tests/e2e/tray_host.h"

#include <QCoreApplication>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <vector>

namespace {

constexpr int DefaultRounds = 3;
constexpr int Seconds = 10;
// The bar's hide button, PictureHide inside PictureBackMain at 600, in twips.
constexpr int HideLeft = 600 + 4920, HideTop = 30, HideSize = 235;

} // namespace

int main(int argc, char **argv) {
  QCoreApplication app(argc, argv);
  const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : DefaultRounds;

  bench::ClockedScreen screen;
  if (!screen.Ready()) {
    return 1;
  }
  const e2e::TrayHost tray(screen.Display());
  if (!tray.Ready()) {
    std::fprintf(stderr, "no notification area could be started (trayer)\n");
    return 1;
  }
  bench::StartClock &clock = screen.Clock();
  const bench::RegisteredCopy copy(0);
  if (!copy.Ok()) {
    std::fprintf(stderr, "the program's world could not be made\n");
    return 1;
  }
  const QStringList environment = copy.Environment(screen.Display());
  const QString title = QStringLiteral("Pexolar");
  const QPoint hide((HideLeft + HideSize / 2) / e2e::TwipsPerPixel,
                    (HideTop + HideSize / 2) / e2e::TwipsPerPixel);

  struct Contender {
    const char *name;
    QString exe;
    std::optional<QPoint> hideAt;
  };
  enum { Floor, Shown, Hidden, Contenders };
  const std::array<Contender, Contenders> contenders = {
      Contender{"the floor (a line of text)", QStringLiteral(PEXOLAR_TEXT_WINDOW), std::nullopt},
      Contender{"Pexolar shown, the pointer away", copy.Exe(), std::nullopt},
      Contender{"Pexolar hidden in the notification area", copy.Exe(), hide}};

  std::array<std::vector<double>, Contenders> perSecond;
  std::array<std::vector<double>, Contenders> aboveFloor;
  for (int round = 0; round < rounds; ++round) {
    std::array<double, Contenders> figures{};
    for (std::size_t i = 0; i < Contenders; ++i) {
      const Contender &c = contenders[i];
      const std::optional<double> measured =
          clock.MeasureIdle(c.exe, environment, title, c.hideAt, Seconds);
      copy.ClearRuntime();
      if (!measured) {
        std::fprintf(stderr, "%s: no window titled Pexolar showed, or it did not hide\n", c.name);
        return 1;
      }
      figures[i] = *measured;
      perSecond[i].push_back(*measured);
    }
    for (std::size_t i = 0; i < Contenders; ++i) {
      aboveFloor[i].push_back(figures[i] - figures[Floor]);
    }
  }

  std::printf("medians of %d rounds of %d s each\n", rounds, Seconds);
  for (std::size_t i = 0; i < Contenders; ++i) {
    bench::PrintFigure(std::string("idle wake-ups: ") + contenders[i].name,
                       bench::Median(perSecond[i]), "/s");
  }
  const bool shown = bench::PrintBesideBudget("idle wake-ups above the floor: Pexolar shown",
                                              bench::Median(aboveFloor[Shown]), "/s", 2);
  const bool hidden = bench::PrintBesideBudget("idle wake-ups above the floor: Pexolar hidden",
                                               bench::Median(aboveFloor[Hidden]), "/s", 1);
  return shown && hidden ? 0 : 1;
}
