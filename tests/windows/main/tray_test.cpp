// Hiding the bar in the notification area and its return.

#include "tests/windows/main/main_bar_fixture.h"
#include "windows/choose/frm_choose.h"
#include "windows/help/frm_help.h"
#include "windows/quick/frm_quick.h"

namespace {

// Each test starts with a file item listed, so the QuickLauncher toggle works, always on top on,
// and one tick already run with the tick enabled.
class Tray : public MainBarTest {
protected:
  Tray() {
    AddItem(GroupFile, "notes", "C:\\notes.txt");
    p.settings.OptionAlwaysOnTop = 1;
    Start();
    bar.TimerOnTop.setEnabled(true);
    bar.TimerOnTop.Fire();
  }
};

// The QuickLauncher, the help window and the pane of menu 4 are open before hiding. Only the pane
// is closed, and the watch timer is left running to finish the return.
TEST_F(Tray, HidingClosesThePaneStopsAlwaysOnTopAndLeavesTheOtherWindows) {
  bar.PictureShowQuick_Click();
  bar.PictureHelp_Click();
  bar.PictureMenu_Click(4);

  bar.PictureHide_Click();

  EXPECT_FALSE(bar.Visible());
  EXPECT_TRUE(bar.TrayIconData.Shown());
  EXPECT_EQ(p.windows.OpenPaneIndex, -1);
  EXPECT_FALSE(w.Choose().Visible());
  EXPECT_FALSE(bar.TimerOnTop.Enabled());
  EXPECT_FALSE(tk::IsTopmost(bar.hWnd()));
  EXPECT_TRUE(bar.TimerWatchOnTop.Enabled());
  EXPECT_TRUE(w.Quick().Visible());
  ASSERT_NE(w.Help.Window(), nullptr);
  EXPECT_TRUE(w.Help.Window()->Visible());
}

// With no notification area, hiding minimises the bar. The watch does nothing while the bar stays
// minimised; once the bar is restored, it stops itself, restarts the tick and focuses the command
// box.
TEST_F(Tray, WithoutANotificationAreaTheBarMinimisesAndASecondStartBringsItBack) {
  tk::TrayIcon::SetAvailableForTest(0);
  bar.PictureMenu_Click(4);

  bar.PictureHide_Click();

  EXPECT_TRUE(bar.IsMinimized());
  EXPECT_FALSE(bar.TrayIconData.Shown());
  EXPECT_EQ(p.windows.OpenPaneIndex, -1);
  EXPECT_FALSE(w.Choose().Visible());
  EXPECT_FALSE(bar.TimerOnTop.Enabled());
  EXPECT_FALSE(tk::IsTopmost(bar.hWnd()));
  bar.TimerWatchOnTop.Fire(); // still minimised: the watch waits
  EXPECT_TRUE(bar.TimerWatchOnTop.Enabled());

  ui.BringMainForward(); // a later start of the program
  EXPECT_FALSE(bar.IsMinimized());
  bar.TimerWatchOnTop.Fire();
  EXPECT_FALSE(bar.TimerWatchOnTop.Enabled());
  EXPECT_TRUE(bar.TimerOnTop.Enabled());
  EXPECT_TRUE(bar.TextMain.HasFocus());
}

// Activating the icon shows the bar and removes the icon, but the tick stays off until the watch
// fires; the tick after that makes the bar topmost again.
TEST_F(Tray, AnyActivityOnTheIconBringsTheBarBackAndTheWatchFinishesTheReturn) {
  bar.PictureHide_Click();
  bar.TimerWatchOnTop.Fire(); // still hidden: the watch waits
  EXPECT_TRUE(bar.TimerWatchOnTop.Enabled());
  EXPECT_FALSE(bar.TimerOnTop.Enabled());

  bar.TrayIconData.Activate();
  EXPECT_TRUE(bar.Visible());
  EXPECT_FALSE(bar.TrayIconData.Shown());
  EXPECT_FALSE(bar.TimerOnTop.Enabled());

  bar.TimerWatchOnTop.Fire();
  EXPECT_FALSE(bar.TimerWatchOnTop.Enabled());
  EXPECT_TRUE(bar.TimerOnTop.Enabled());
  EXPECT_TRUE(bar.TextMain.HasFocus());
  bar.TimerOnTop.Fire();
  EXPECT_TRUE(tk::IsTopmost(bar.hWnd()));
}

// With the option off, the watch still stops and focuses the command box but leaves the tick
// stopped.
TEST_F(Tray, TheReturnLeavesAlwaysOnTopOffWhenTheOptionIsOff) {
  p.settings.OptionAlwaysOnTop = 0;
  bar.PictureHide_Click();
  bar.TrayIconData.Activate();
  bar.TimerWatchOnTop.Fire();
  EXPECT_FALSE(bar.TimerWatchOnTop.Enabled());
  EXPECT_FALSE(bar.TimerOnTop.Enabled());
  EXPECT_TRUE(bar.TextMain.HasFocus());
}

TEST_F(Tray, ALaterStartOfTheProgramBringsTheHiddenBarBack) {
  bar.PictureHide_Click();
  ui.BringMainForward();
  EXPECT_TRUE(bar.Visible());
  EXPECT_FALSE(bar.TrayIconData.Shown());
  bar.TimerWatchOnTop.Fire();
  EXPECT_TRUE(bar.TimerOnTop.Enabled());
}

} // namespace
