// The bar takes typing from the first key: whenever it shows and is active, a command typed with
// no click first reaches its command box.

#include "tests/e2e/bar_session.h"
#include "tests/e2e/saved_data.h"
#include "tests/e2e/tray_host.h"

namespace e2e {
namespace {

// The pane windows' close buttons, in twips inside the window (the pane's ground starts at 120).
struct PaneClose {
  const char *caption;
  int barButtonLeft; // the pane's button on the bar, inside PictureBackMain at 600
  int closeLeft, closeTop;
};
constexpr int BarButtonTop = 30, BarButtonSize = 235, CloseSize = 168;
constexpr int HideButtonLeft = 600 + 4920; // "Hide Window In Tray"
const PaneClose kPanes[] = {
    {"Add Item", 600 + 2040, 120 + 4920, 120 + 120},
    {"Open", 600 + 2400, 120 + 4920, 120 + 120},
    {"Launch List", 600 + 2760, 120 + 4920, 120 + 120},
    {"Code And Command", 600 + 3120, 120 + 4920, 120 + 120},
    {"Preferences", 600 + 3480, 120 + 4800, 120 + 120},
};

class KeyboardFocus : public BarTest {
protected:
  // Types a whole web command and Enter without a click, and expects the opener to get it.
  void TypeWebCommandAndExpectItOpened(Pexolar &run) {
    const int before = static_cast<int>(OpenerRecord().size());
    run.desktop().TypeWhereFocused("w=http://example.org/");
    run.desktop().KeyWhereFocused("Return");
    EXPECT_TRUE(WaitUntil([&] { return OpenerRecord().size() > before; }, 5000))
        << "the typing reached no command box; the program said:\n"
        << run.Output().toStdString();
    EXPECT_EQ(OpenerRecord().value(before), "http://example.org/");
  }
  bool IsPane(const Window &w, const char *caption) const {
    return w.name == QLatin1String(caption);
  }
};

TEST_F(KeyboardFocus, RightAfterTheBarMaps) {
  Pexolar &run = Start(PlaceRegisteredCopy());
  run.MainBar();
  TypeWebCommandAndExpectItOpened(run);
  ExitByButton(run);
}

TEST_F(KeyboardFocus, AfterTheFirstRunsAgreementNamePromptAndWelcome) {
  const auto [run, bar] = StartToBar();
  TypeWebCommandAndExpectItOpened(*run);
  ExitByButton(*run);
}

TEST_F(KeyboardFocus, AfterEachPaneClosedWithItsCloseButton) {
  const QString exe = PlaceRegisteredCopy();
  WriteFile(DriveC() + "/Apps/notes.txt", "a document\n");
  WriteData("ListProg.Tolvane", CrLfLines({R"("Notes","C:\Apps\notes.txt")"}));
  WriteData("Set.Tolvane", FixedSetFile(1200, 1200, 0)); // the Launch List has an item to show
  Pexolar &run = Start(exe);
  const Window bar = run.MainBar();
  for (const PaneClose &pane : kPanes) {
    SCOPED_TRACE(pane.caption);
    desktop().ClickControl(bar, pane.barButtonLeft, BarButtonTop, BarButtonSize, BarButtonSize);
    const std::optional<Window> shown =
        run.WaitForWindow([&](const Window &w) { return IsPane(w, pane.caption); });
    ASSERT_TRUE(shown.has_value()) << "the pane did not open";
    desktop().ClickControl(*shown, pane.closeLeft, pane.closeTop, CloseSize, CloseSize);
    ASSERT_TRUE(run.WaitForNoWindow([&](const Window &w) { return IsPane(w, pane.caption); }))
        << "the pane stayed";
    TypeWebCommandAndExpectItOpened(run);
  }
  ExitByButton(run);
}

// A message about a typed command goes on Enter, and the bar takes the next command in its place:
// the one that failed, kept to be mended, does not run again with the new one behind it.
TEST_F(KeyboardFocus, AfterAMessageClosedWithEnter) {
  Pexolar &run = Start(PlaceRegisteredCopy());
  run.MainBar();
  desktop().TypeWhereFocused("d=C:\\No Such Folder");
  desktop().KeyWhereFocused("Return");
  AnswerMessageByKey(run, run.Message(), "Return");
  TypeWebCommandAndExpectItOpened(run);
  ExitByButton(run);
}

// Back from the notification area by a click on its icon, the bar takes the command at once, its
// shown name selected so that the first key replaces it.
TEST_F(KeyboardFocus, AfterAReturnFromTheNotificationArea) {
  VirtualScreen screen;
  ASSERT_TRUE(screen.Ready());
  const Desktop on(screen.Display());
  const TrayHost tray(screen.Display());
  ASSERT_TRUE(tray.Ready()) << "no notification area on the screen";
  Pexolar &run = Start(PlaceRegisteredCopy(), on);
  const Window bar = run.MainBar();

  on.ClickControl(bar, HideButtonLeft, BarButtonTop, BarButtonSize, BarButtonSize);
  ASSERT_TRUE(run.WaitForNoWindow(Pexolar::IsMainBar)) << "the bar did not go to the tray";
  // All the program shows now is its icon, docked in the notification area.
  const std::optional<Window> icon = run.WaitForWindow([](const Window &) { return true; });
  ASSERT_TRUE(icon.has_value()) << "no icon in the notification area";
  on.ClickControl(*icon, 0, 0, icon->geometry.width() * TwipsPerPixel,
                  icon->geometry.height() * TwipsPerPixel);
  run.MainBar();
  TypeWebCommandAndExpectItOpened(run);
  ExitByButton(run);
}

} // namespace
} // namespace e2e
