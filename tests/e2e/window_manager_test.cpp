// The real program under a window manager with a panel, as on an ordinary Linux desktop: its
// windows on every workspace and one taskbar entry among them, the bar out from under a panel that
// starts after it, a pane inside the work area of a small laptop screen, and the bar minimised as
// an ordinary window where no notification area is offered.

#include "tests/e2e/bar_session.h"
#include "tests/e2e/saved_data.h"
#include "tests/e2e/window_manager.h"

namespace e2e {
namespace {

// Buttons of the bar, in twips: inside PictureBackMain, which starts at 600.
constexpr int BackMain = 600, ButtonTop = 30, ButtonSize = 235;
constexpr int AddItemLeft = BackMain + 2040, HelpLeft = BackMain + 3840, HideLeft = BackMain + 4920;
// The bare background between the round button's strip and PictureBackMain: a drag handle.
constexpr int DragHandleLeft = 540, DragHandleTop = 180;

constexpr unsigned long AllWorkspaces = 0xFFFFFFFF;

class WindowManagerTest : public BarTest {
protected:
  // The program's windows the desktop's taskbar lists: those the window manager manages, less
  // those that asked to be left off the taskbar.
  static std::vector<unsigned long> TaskbarEntriesOf(const Pexolar &run,
                                                     const std::vector<Window> &shown) {
    std::vector<unsigned long> entries;
    const QString display = run.desktop().Display();
    for (const unsigned long client : ewmh::ClientList(display)) {
      const bool ours =
          std::any_of(shown.begin(), shown.end(), [&](const Window &w) { return w.id == client; });
      if (ours && !ewmh::HasState(display, client, "_NET_WM_STATE_SKIP_TASKBAR"))
        entries.push_back(client);
    }
    return entries;
  }

  void Click(const Window &window, int left) const {
    desktop().ClickControl(window, left, ButtonTop, ButtonSize, ButtonSize);
  }
};

TEST_F(WindowManagerTest, TheBarAndItsWindowsAreOnEveryWorkspaceWithOneTaskbarEntry) {
  VirtualScreen screen;
  ASSERT_TRUE(screen.Ready());
  const WindowManager openbox(screen.Display());
  ASSERT_TRUE(openbox.Ready());
  const Panel panel(screen.Display(), Panel::Edge::Bottom, 30);
  ASSERT_TRUE(panel.Ready());
  const Desktop on(screen.Display());
  Pexolar &run = Start(PlaceRegisteredCopy(), on);
  const Window bar = run.MainBar();

  on.ClickControl(bar, HelpLeft, ButtonTop, ButtonSize, ButtonSize);
  run.Help();
  on.ClickControl(bar, AddItemLeft, ButtonTop, ButtonSize, ButtonSize);
  ASSERT_TRUE(run.WaitForWindow(Pexolar::IsBrowsePane).has_value());

  const std::vector<Window> shown = on.VisibleWindowsOf(run.Pid());
  ASSERT_EQ(shown.size(), 3u);
  EXPECT_EQ(TaskbarEntriesOf(run, shown), std::vector<unsigned long>{bar.id});
  for (const Window &window : shown) {
    SCOPED_TRACE(window.name.toStdString());
    EXPECT_EQ(ewmh::DesktopOf(screen.Display(), window.id), AllWorkspaces);
    EXPECT_EQ(ewmh::ClassOf(screen.Display(), window.id).first, "Pexolar");
  }

  // Another workspace shows the same windows.
  ASSERT_TRUE(ewmh::SwitchToWorkspace(screen.Display(), 1));
  EXPECT_EQ(on.VisibleWindowsOf(run.Pid()).size(), shown.size());
  ExitByButton(run);
}

// GNOME's default: no notification area. The hide button minimises the bar, which comes back from
// the taskbar and from a second start.
TEST_F(WindowManagerTest, WithoutATrayHostTheBarMinimisesAndComesBack) {
  VirtualScreen screen;
  ASSERT_TRUE(screen.Ready());
  const WindowManager openbox(screen.Display());
  ASSERT_TRUE(openbox.Ready());
  const Panel panel(screen.Display(), Panel::Edge::Bottom, 30); // a taskbar, no tray
  ASSERT_TRUE(panel.Ready());
  const Desktop on(screen.Display());
  const QString exe = PlaceRegisteredCopy();
  Pexolar &run = Start(exe, on);
  const Window bar = run.MainBar();
  const auto minimised = [&] { return ewmh::IsMinimised(screen.Display(), bar.id); };

  on.ClickControl(bar, HideLeft, ButtonTop, ButtonSize, ButtonSize);
  ASSERT_TRUE(WaitUntil(minimised, 5000)) << "the hide button did nothing";
  ewmh::ActivateFromTaskbar(screen.Display(), bar.id);
  EXPECT_TRUE(WaitUntil([&] { return !minimised(); }, 5000)) << "the taskbar did not bring it";
  run.MainBar();

  on.ClickControl(bar, HideLeft, ButtonTop, ButtonSize, ButtonSize);
  ASSERT_TRUE(WaitUntil(minimised, 5000));
  Pexolar &second = Start(exe, on);
  EXPECT_EQ(second.WaitForExit(), 0) << second.Output().toStdString();
  EXPECT_TRUE(WaitUntil([&] { return !minimised(); }, 5000)) << "a second start did not bring it";
  ExitByButton(run);
}

TEST_F(WindowManagerTest, APanelStartedAfterTheProgramMovesTheBarOutFromUnderIt) {
  VirtualScreen screen;
  ASSERT_TRUE(screen.Ready());
  const WindowManager openbox(screen.Display());
  ASSERT_TRUE(openbox.Ready());
  const Desktop on(screen.Display());
  const QString exe = PlaceRegisteredCopy();
  WriteData("Set.Tolvane", FixedSetFile(0, 2400, -1)); // the bar at the top of the screen
  Pexolar &run = Start(exe, on);
  const Window bar = run.MainBar();
  ASSERT_EQ(bar.geometry.y(), 0);

  constexpr int PanelHeight = 40;
  const Panel panel(screen.Display(), Panel::Edge::Top, PanelHeight);
  ASSERT_TRUE(panel.Ready());
  std::optional<Window> now;
  EXPECT_TRUE(WaitUntil(
      [&] {
        now = on.Refresh(bar);
        return now && now->geometry.y() >= PanelHeight;
      },
      5000))
      << "the bar stayed at " << (now ? now->geometry.y() : -1);

  // A drag up to the screen's edge ends below the panel.
  ASSERT_TRUE(now.has_value());
  on.DragAtTwips(*now, DragHandleLeft, DragHandleTop, QPoint(0, -200));
  EXPECT_TRUE(WaitUntil(
      [&] {
        now = on.Refresh(bar);
        return now && now->geometry.y() == PanelHeight;
      },
      5000))
      << "after the drag the bar stands at " << (now ? now->geometry.y() : -1);
  ExitByButton(run);
}

TEST_F(WindowManagerTest, OnALaptopScreenWithABottomPanelTheAddItemPaneLiesInsideTheWorkArea) {
  VirtualScreen screen(QSize(1366, 768));
  ASSERT_TRUE(screen.Ready());
  const WindowManager openbox(screen.Display());
  ASSERT_TRUE(openbox.Ready());
  const Panel panel(screen.Display(), Panel::Edge::Bottom, 44);
  ASSERT_TRUE(panel.Ready());
  const QRect workArea = ewmh::WorkArea(screen.Display());
  ASSERT_EQ(workArea, QRect(0, 0, 1366, 724));
  const Desktop on(screen.Display());
  const QString exe = PlaceRegisteredCopy();
  WriteData("Set.Tolvane", FixedSetFile(3600, 2400, -1)); // no pane fits above or below
  Pexolar &run = Start(exe, on);
  const Window bar = run.MainBar();

  on.ClickControl(bar, AddItemLeft, ButtonTop, ButtonSize, ButtonSize);
  const std::optional<Window> pane =
      run.WaitForWindow([](const Window &w) { return w.name == QLatin1String("Add Item"); });
  ASSERT_TRUE(pane.has_value()) << run.Output().toStdString();
  EXPECT_TRUE(workArea.contains(pane->geometry))
      << pane->geometry.x() << "," << pane->geometry.y() << " " << pane->geometry.width() << "x"
      << pane->geometry.height();
  ExitByClose(run); // the pane covers the bar's exit button
}

} // namespace
} // namespace e2e
