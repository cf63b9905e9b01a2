// The first showing of each pane and of the QuickLauncher, which are made at that moment: from the
// click on the bar's button to the window mapped, on one Xvfb display. Each round starts a fresh
// registered copy for every window, lets its bar settle and clicks once; the figures are medians
// over the rounds. The copy holds five lists of 2,000 items, which the Launch List pane and the
// QuickLauncher take up at their first showing.
//
// Budget: each window within 30 ms of the click.
//
//   pexolar_first_showing_bench [rounds]   (9 by default, at least 7)

#include "tests/bench/budget.h"
#include "tests/bench/start/registered_copy.h"
#include "tests/bench/start/rounds.h"
#include "tests/bench/start/start_clock.h"
#include "tests/e2e/desktop.h"

#include <QCoreApplication>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr int ListItems = 2000;
constexpr int DefaultRounds = 9;
constexpr double BudgetMs = 30;

// A button of the bar by its place in twips inside the bar, and the window it shows first.
struct FirstShowing {
  const char *window; // the title the window maps with
  int left, top, size;
};
// The pane buttons PictureMenu(0..4) and the QuickLauncher toggle, inside PictureBackMain at 600.
const FirstShowing Windows[] = {
    {"Add Item", 600 + 2040, 30, 235},    {"Open", 600 + 2400, 30, 235},
    {"Launch List", 600 + 2760, 30, 235}, {"Code And Command", 600 + 3120, 30, 235},
    {"Preferences", 600 + 3480, 30, 235}, {"QuickLaunch", 600 + 4615, 90, 120},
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
  const bench::RegisteredCopy copy(ListItems);
  if (!copy.Ok()) {
    std::fprintf(stderr, "the program's world could not be made\n");
    return 1;
  }
  const QStringList environment = copy.Environment(screen.Display());

  std::vector<std::vector<double>> ms(std::size(Windows));
  // The first round only warms the disk cache and the display.
  for (int round = -1; round < rounds; ++round) {
    for (std::size_t i = 0; i < std::size(Windows); ++i) {
      const FirstShowing &w = Windows[i];
      const QPoint middle((w.left + w.size / 2) / e2e::TwipsPerPixel,
                          (w.top + w.size / 2) / e2e::TwipsPerPixel);
      const std::optional<double> figure =
          clock.MeasureClick(copy.Exe(), environment, QStringLiteral("Pexolar"), middle,
                             QString::fromLatin1(w.window));
      copy.ClearRuntime();
      if (!figure) {
        std::fprintf(stderr, "%s did not show\n", w.window);
        return 1;
      }
      if (round >= 0) {
        ms[i].push_back(*figure);
      }
    }
  }

  std::printf("medians of %d rounds, five lists of 2,000\n", rounds);
  bool within = true;
  for (std::size_t i = 0; i < std::size(Windows); ++i) {
    within &= bench::PrintBesideBudget(std::string("first showing, click to mapped: ") +
                                           Windows[i].window,
                                       bench::Median(ms[i]), "ms", BudgetMs);
  }
  return within ? 0 : 1;
}
