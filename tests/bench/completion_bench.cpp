// One keystroke in the command box against a full Program list: the key, the edit, the change
// handler's completion and the rewrite of the box with its selection. Budget: under 20 µs.

#include "core/commands/command_box.h"
#include "core/program.h"
#include "tests/bench/bench_names.h"
#include "tests/bench/budget.h"
#include "tests/support/fake/fake_platform.h"
#include "tests/support/fake_ui.h"
#include "tests/support/toolkit_driver.h"
#include "toolkit/form.h"
#include "toolkit/text_box.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

// The command box wired to its handlers as the main bar wires it.
struct CommandBox {
  platform::fake::FakePlatform fake;
  platform::Platform services = fake.services();
  FakeUi ui;
  Program p{services, ui};
  tk::Form FormMain;
  tk::TextBox TextMain{FormMain, 120, 0, 1812, 300};

  CommandBox() {
    FormMain.Move(0, 0, MainBarWidthNormal, MainBarHeight);
    FormMain.Show();
    TextMain.Change = [this] { TextMain_Change(p); };
    TextMain.KeyPress = [this](int &KeyAscii) { TextMain_KeyPress(p, KeyAscii); };
    ui.textMain = &TextMain;
    ui.onTextMainChange = [this](const QString &text) { TextMain.setText(text); };
    for (int i = 0; i < bench::kItems; ++i)
      p.lists.ListItem[GroupProgram].Insert(bench::NameOf(i), QStringLiteral("C:\\tool.exe"));
  }
};

void BM_CompleteOneKeystroke(benchmark::State &state) {
  CommandBox box;
  const QString typed[] = {"rep", "NOTES 04", "zip 0999", "photo 050", "nothing like it"};
  const QString &name = typed[state.range(0)];
  const QString before = QStringLiteral("p-") + name.chopped(1);
  const QString key = name.right(1);
  for (auto _ : state) {
    TextMainSetByCode(box.p, before);
    box.TextMain.setSelStart(static_cast<int>(before.size())); // a new text puts the caret first
    // Timed by hand: pausing the benchmark's own timer asks the kernel for the process's processor
    // time each time, which costs more than a keystroke's share of the budget on a virtual machine.
    const auto start = std::chrono::steady_clock::now();
    tk::test::Type(box.TextMain, key);
    state.SetIterationTime(
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  const bool completes = state.range(0) != 4;
  if (completes != (box.p.completion.MatchedListIndex >= 0))
    state.SkipWithError("the keystroke did not complete as expected");
  state.SetLabel(name.toStdString());
  state.counters[bench::kBudget] = 20;
}
BENCHMARK(BM_CompleteOneKeystroke)
    ->DenseRange(0, 4)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

} // namespace
