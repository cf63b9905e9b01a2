// The Code And Command pane in the real program: its code lists are chosen with the mouse and the
// keyboard, and its example box is read back through the display's selection.

#include "tests/e2e/bar_session.h"
#include "tests/e2e/primary_selection.h"

namespace e2e {
namespace {

// Controls in twips from the pane window's top-left corner: the Code And Command panel lies at
// 120, 120.
constexpr int PanelLeft = 120, PanelTop = 120;
constexpr int ListLeft = PanelLeft + 120, ListWidth = 1332, ListHeight = 288;
constexpr int FirstListTop = PanelTop + 1920, SecondListTop = PanelTop + 2640;
constexpr int ExampleLeft = PanelLeft + 120, ExampleTop = PanelTop + 3240, ExampleWidth = 4932;
// The bar's Code And Command button PictureMenu(3), inside PictureBackMain at 600.
constexpr int CodeButtonLeft = 600 + 3120, CodeButtonTop = 30, BarButtonSize = 235;

class CodeAndCommand : public BarTest {
protected:
  Window OpenPane(Pexolar &run, const Window &bar) {
    desktop().ClickControl(bar, CodeButtonLeft, CodeButtonTop, BarButtonSize, BarButtonSize);
    const std::optional<Window> pane = run.WaitForWindow(
        [](const Window &w) { return w.name == QLatin1String("Code And Command"); });
    if (!pane)
      ADD_FAILURE() << "the Code And Command pane did not open; the program said:\n"
                    << run.Output().toStdString();
    return pane.value_or(Window{});
  }

  // Clicks the list, which opens its drop-down and takes the keyboard, closes the drop-down and
  // picks the list's first entry with the keyboard.
  void ChooseFirst(const Window &pane, int top) {
    desktop().ClickControl(pane, ListLeft, top, ListWidth, ListHeight);
    desktop().Key(pane, "Escape");
    desktop().Key(pane, "Home");
  }
};

TEST_F(CodeAndCommand, ChoosingAThenDotShowsTheShortcutExample) {
  const auto [run, bar] = StartToBar();
  const Window pane = OpenPane(*run, bar);
  ChooseFirst(pane, FirstListTop);  // "a"
  ChooseFirst(pane, SecondListTop); // "."

  // The example box shows its text: selecting all of it with the mouse hands it to the display.
  desktop().DragAtTwips(pane, ExampleLeft + 36, ExampleTop + 144,
                        QPoint((ExampleWidth - 72) / TwipsPerPixel, 0));
  // The program takes the selection once it has handled the release.
  std::optional<QString> example;
  WaitUntil(
      [&] {
        example = PrimarySelection(desktop().Display());
        return example == QStringLiteral("a.CreateAppShortcut");
      },
      5000, 100);
  EXPECT_EQ(example.value_or(QStringLiteral("<no selection>")).toStdString(), "a.CreateAppShortcut")
      << "the program said:\n"
      << run->Output().toStdString();
  ExitByButton(*run);
}

} // namespace
} // namespace e2e
