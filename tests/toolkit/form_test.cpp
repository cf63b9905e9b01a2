// Windows: placement in twips, load and unload, showing without activation, stacking, dragging
// and timers.

#include "platform/platform.h"
#include "tests/support/qt_printers.h"
#include "tests/support/toolkit_driver.h"
#include "tests/toolkit/probe_window.h"

#include <QApplication>
#include <QCursor>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <stdexcept>
#include <vector>

namespace {

// Records its Load, Unload and timer ticks in events, so tests can check both their order and how
// often each runs.
class LifeWindow : public tk::Form {
public:
  // The timer is made with interval 100 and enabled; in test mode it ticks only when a test calls
  // Fire.
  LifeWindow() : TimerTick(*this, 100, true) {
    TimerTick.Tick = [this] { events << QStringLiteral("Tick"); };
  }
  tk::Timer TimerTick;
  QStringList events;

protected:
  void Form_Load() override { events << QStringLiteral("Load"); }
  void Form_Unload() override { events << QStringLiteral("Unload"); }
};

// One ToPixels case: a twips value and the whole pixel it must round to.
struct PixelCase {
  int twips;
  int pixels;
};

class TwipsToPixels : public ::testing::TestWithParam<PixelCase> {};

TEST_P(TwipsToPixels, RoundToTheNearestPixel) {
  EXPECT_EQ(tk::ToPixels(GetParam().twips), GetParam().pixels);
}

// At 12 twips per pixel, the scale the placement tests here use, a half pixel rounds up: 6 twips
// (0.5) gives 1 and -6 (-0.5) gives 0, while 5 gives 0, -7 (about -0.58) gives -1 and 8652 / 12 is
// exactly 721.
INSTANTIATE_TEST_SUITE_P(Values, TwipsToPixels,
                         ::testing::Values(PixelCase{0, 0}, PixelCase{5, 0}, PixelCase{6, 1},
                                           PixelCase{12, 1}, PixelCase{235, 20},
                                           PixelCase{8652, 721}, PixelCase{-6, 0},
                                           PixelCase{-7, -1}, PixelCase{-12, -1}));

TEST(FormPlacement, TwipsBecomePixelsAndReadBackAsWritten) {
  tk::Form form;
  form.Move(1200, 2400, 5400, 8652); // written while hidden
  // Left and Height read back the twips that were written, before the form has shown any pixel
  // geometry.
  EXPECT_EQ(form.Left(), 1200);
  EXPECT_EQ(form.Height(), 8652);
  form.Show();
  // 1200, 2400, 5400 and 8652 twips divide by 12 into 100, 200, 450 and 721 pixels.
  EXPECT_EQ(form.widget()->geometry(), QRect(100, 200, 450, 721));
  const tk::Rect rect = tk::GetWindowRect(form.hWnd());
  // GetWindowRect's Right and Bottom lie one past the last pixel, so one is taken off each to
  // build an inclusive QRect that compares with the geometry.
  EXPECT_EQ((QRect(QPoint(rect.Left, rect.Top), QPoint(rect.Right - 1, rect.Bottom - 1))),
            QRect(100, 200, 450, 721));
  // 235 twips shows as 20 pixels (19.58 rounded), yet Width keeps the 235 that was written.
  form.setWidth(235);
  EXPECT_EQ(form.Width(), 235); // not rounded to whole pixels
}

TEST(FormPlacement, ChildrenSitInsideTheirContainersBorder) {
  ProbeWindow window;
  window.Show();
  // PictureBack at 120, 120 twips; ImageChild 240, 240 twips inside its 2-pixel border.
  EXPECT_EQ(window.ImageChild.widget()->pos(), QPoint(22, 22));
  // Turning off the container's border removes the 2-pixel inset, leaving the child at its plain
  // 240-twip (20-pixel) offset.
  window.PictureBack.setBorderStyle(0);
  EXPECT_EQ(window.ImageChild.widget()->pos(), QPoint(20, 20));
  // GetWindowRect works in screen pixels: the form's client at 100 (1200 twips), plus
  // PictureBack's 10, plus the child's 20.
  EXPECT_EQ(tk::GetWindowRect(window.ImageChild.hWnd()).Left, 100 + 10 + 20);
}

// A second Show of a loaded window does not run Form_Load again, and a second Unload of an
// unloaded window runs no Form_Unload.
TEST(FormLife, LoadAndUnloadRunOncePerLoad) {
  LifeWindow window;
  window.Show();
  window.Show();
  window.Unload();
  window.Unload();
  EXPECT_EQ(window.events, QStringList({"Load", "Unload"}));
  EXPECT_FALSE(window.IsShown());
}

// Closing the widget through Qt takes the same unload path: Form_Unload runs once and the form is
// no longer loaded.
TEST(FormLife, AWindowManagerCloseUnloadsOnce) {
  LifeWindow window;
  window.Show();
  window.widget()->close();
  EXPECT_EQ(window.events, QStringList({"Load", "Unload"}));
  EXPECT_FALSE(window.Loaded());
}

// A window that stays loaded when the desktop closes it, as a pane does.
class KeptWindow : public tk::Form {
public:
  QStringList events;

protected:
  // The test expects 0 here when the window manager closes and 1 from Unload, so only the
  // desktop's close is turned into a hide.
  void Form_QueryUnload(int &Cancel, int UnloadMode) override {
    events << QStringLiteral("QueryUnload %1").arg(UnloadMode);
    if (UnloadMode == tk::vbFormControlMenu) {
      // Setting Cancel to -1 keeps the window loaded; Hide then takes it off screen.
      Cancel = -1;
      Hide();
    }
  }
  void Form_Unload() override { events << QStringLiteral("Unload"); }
};

TEST(FormLife, QueryUnloadTellsWhoClosesAndCanKeepTheWindowLoaded) {
  KeptWindow window;
  window.Show();
  // The close reaches Form_QueryUnload with vbFormControlMenu, and the handler cancels and hides.
  window.widget()->close();
  EXPECT_TRUE(window.Loaded());
  EXPECT_FALSE(window.IsShown()) << "hidden by its own handler";
  window.Show();
  // Unload from code arrives with vbFormCode, is not cancelled, and so runs Form_Unload.
  window.Unload();
  EXPECT_FALSE(window.Loaded());
  EXPECT_EQ(window.events, QStringList({"QueryUnload 0", "QueryUnload 1", "Unload"}));
}

// A window whose first Form_Unload fails.
class FailingUnloadWindow : public tk::Form {
public:
  QStringList events;

protected:
  // Throws only on the first call, when events holds just the entry added above, so a second
  // unload succeeds.
  void Form_Unload() override {
    events << QStringLiteral("Unload");
    if (events.size() == 1) {
      throw std::runtime_error("the exit failed");
    }
  }
};

// The two ways a window is asked to unload.
struct CloseCase {
  const char *name;
  // Asks the form to unload in this case's way.
  std::function<void(tk::Form &)> close;
  bool errorReachesTheCaller; // from a failing Form_Unload
  int unloadMode;             // as Form_QueryUnload hears it
};

// Unload called by code reports vbFormCode and passes a Form_Unload exception on to its caller; a
// close through the widget reports vbFormControlMenu and does not pass it on.
const CloseCase CloseWays[] = {
    {"ByTheProgram", [](tk::Form &f) { f.Unload(); }, true, tk::vbFormCode},
    {"ByTheWindowManager", [](tk::Form &f) { f.widget()->close(); }, false, tk::vbFormControlMenu},
};

// Uses the case's name as the parameter part of each generated test name.
std::string CloseCaseName(const ::testing::TestParamInfo<CloseCase> &param) {
  return param.param.name;
}

// Prints a case by its name in gtest failure messages.
std::ostream &operator<<(std::ostream &out, const CloseCase &c) { return out << c.name; }

class FailedUnload : public ::testing::TestWithParam<CloseCase> {};

// The first close fails inside Form_Unload, and the window must stay loaded and shown; the same
// close done again must unload it, running Form_Unload a second time.
TEST_P(FailedUnload, KeepsTheWindowAndALaterCloseUnloadsIt) {
  FailingUnloadWindow window;
  window.Show();
  bool thrown = false;
  try {
    GetParam().close(window);
  } catch (const std::runtime_error &) {
    thrown = true;
  }
  // Whether the exception surfaces depends on the way of closing: only Unload from code passes it
  // on.
  EXPECT_EQ(thrown, GetParam().errorReachesTheCaller);
  EXPECT_TRUE(window.Loaded());
  EXPECT_TRUE(window.IsShown());
  GetParam().close(window);
  EXPECT_FALSE(window.Loaded());
  EXPECT_FALSE(window.IsShown());
  EXPECT_EQ(window.events, QStringList({"Unload", "Unload"}));
}

INSTANTIATE_TEST_SUITE_P(Closers, FailedUnload, ::testing::ValuesIn(CloseWays), CloseCaseName);

// A window that asks to stay loaded once, noting who asked it to unload.
class KeepingWindow : public tk::Form {
public:
  QStringList events;
  // keep makes only the first query cancel; every later query lets the unload go on.
  bool keep = true;

protected:
  void Form_QueryUnload(int &Cancel, int UnloadMode) override {
    events << QStringLiteral("QueryUnload(%1)").arg(UnloadMode);
    if (keep) {
      Cancel = -1;
      keep = false;
    }
  }
  void Form_Unload() override { events << QStringLiteral("Unload"); }
};

class QueryUnload : public ::testing::TestWithParam<CloseCase> {};

// Both closes of one case report the same UnloadMode. The first is cancelled and leaves the window
// shown; the second runs Form_Unload.
TEST_P(QueryUnload, ACancelKeepsTheWindowShownAndTheNextCloseUnloadsIt) {
  KeepingWindow window;
  window.Show();
  GetParam().close(window);
  EXPECT_TRUE(window.Loaded());
  EXPECT_TRUE(window.IsShown());
  GetParam().close(window);
  EXPECT_FALSE(window.Loaded());
  const QString query = QStringLiteral("QueryUnload(%1)").arg(GetParam().unloadMode);
  EXPECT_EQ(window.events, QStringList({query, query, "Unload"}));
}

INSTANTIATE_TEST_SUITE_P(Closers, QueryUnload, ::testing::ValuesIn(CloseWays), CloseCaseName);

// A window whose Form_Unload ends the program, as the main bar's exit does.
class EndingWindow : public tk::Form {
public:
  int unloads = 0;

protected:
  // Counts each entry, then throws platform::Ended to end the program at once.
  void Form_Unload() override {
    ++unloads;
    throw platform::Ended{0}; // a test's stand-in for ending the program at once
  }
};

// After an Unload cut short by platform::Ended, a later Unload does not call Form_Unload again, so
// the count stays 1.
TEST(FormLife, AnUnloadInWhichTheProgramEndedDoesNotRunAgain) {
  EndingWindow window;
  window.Show();
  EXPECT_THROW(window.Unload(), platform::Ended);
  window.Unload();
  EXPECT_EQ(window.unloads, 1);
}

TEST(FormLife, UnloadStopsTheWindowsTimers) {
  LifeWindow window;
  window.Show();
  window.TimerTick.Fire();
  window.Unload();
  // Fire after Unload delivers no tick, and the unload has also switched the timer off.
  window.TimerTick.Fire();
  EXPECT_EQ(window.events, QStringList({"Load", "Tick", "Unload"}));
  EXPECT_FALSE(window.TimerTick.Enabled());
}

// interval and enabled set up the timer, ticks says whether Fire must run Tick, and paused
// defaults to false.
struct TimerCase {
  const char *name;
  int interval;
  bool enabled;
  bool ticks;
  bool paused = false;
};

class TimerFire : public ::testing::TestWithParam<TimerCase> {};

// Fire behaves as a real tick would: it runs Tick only when the timer is enabled, has a nonzero
// interval and is not paused. Each other case leaves ticks at 0.
TEST_P(TimerFire, TicksOnlyWhenARealTickWould) {
  tk::Form form;
  tk::Timer timer(form, GetParam().interval, GetParam().enabled);
  timer.setPaused(GetParam().paused);
  int ticks = 0;
  timer.Tick = [&] { ++ticks; };
  timer.Fire();
  EXPECT_EQ(ticks, GetParam().ticks ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(States, TimerFire,
                         ::testing::Values(TimerCase{"Running", 1000, true, true},
                                           TimerCase{"Stopped", 1000, false, false},
                                           TimerCase{"NoInterval", 0, true, false},
                                           TimerCase{"Paused", 1000, true, false, true}),
                         [](const ::testing::TestParamInfo<TimerCase> &param) {
                           return std::string(param.param.name);
                         });

// A tick is work the user did not start, whether the test fires it or it comes from the event
// loop and fails; a click is the user's own.
TEST(TimerBackground, ATickRunsAsBackgroundWorkAndAClickDoesNot) {
  ProbeWindow window;
  window.Show();
  tk::Timer timer(window, 1000, true);
  std::vector<bool> background;
  timer.Tick = [&] { background.push_back(tk::InBackgroundWork()); };
  window.ImageButton.Click = [&] { background.push_back(tk::InBackgroundWork()); };
  // Both handlers record InBackgroundWork: it must be true inside the tick, false inside the
  // click, and cleared again once the tick has returned.
  timer.Fire();
  tk::test::Click(window.ImageButton);
  EXPECT_EQ(background, std::vector<bool>({true, false}));
  EXPECT_FALSE(tk::InBackgroundWork());
}

TEST(TimerBackground, ARealTickThatFailsLeavesTheBackgroundWorkBehindIt) {
  // Turning test mode off lets the 1-ms timer tick from the event loop. Test mode is switched back
  // on before any check, so later tests get no real ticks.
  tk::Timer::SetTestMode(false);
  tk::Form form;
  tk::Timer timer(form, 1, true);
  bool ticked = false;
  timer.Tick = [&] {
    ticked = tk::InBackgroundWork();
    // Disabling the timer inside the tick keeps it from firing again after the exception.
    timer.setEnabled(false);
    throw std::runtime_error("the tick fails");
  };
  // qWaitFor runs the event loop until the tick has happened or the wait times out.
  const bool arrived = QTest::qWaitFor([&] { return ticked; });
  tk::Timer::SetTestMode(true);
  EXPECT_TRUE(arrived);
  // The failed tick must not leave the background flag set behind it.
  EXPECT_FALSE(tk::InBackgroundWork());
}

// In test mode a 1-ms timer delivers nothing during 30 ms of event loop; ticks come only from
// Fire.
TEST(TimerTestMode, NoRealTicksArrive) {
  tk::Form form;
  tk::Timer timer(form, 1, true);
  int ticks = 0;
  timer.Tick = [&] { ++ticks; };
  QTest::qWait(30);
  EXPECT_EQ(ticks, 0);
}

TEST(FormShow, ShowingWithoutActivationLeavesTheFocusWhereItIs) {
  ProbeWindow bar;
  bar.Show();
  // The bar's text box takes focus and the bar must be active before the second window appears, so
  // the check starts from a known active window.
  bar.TextMain.SetFocus();
  ASSERT_TRUE(QTest::qWaitForWindowActive(bar.widget()));
  ProbeWindow pane;
  pane.ShowNoActivate();
  // Lets the show, and any activation it triggers, be processed before focus is checked.
  QApplication::processEvents();
  EXPECT_TRUE(pane.IsShown());
  EXPECT_TRUE(bar.TextMain.HasFocus());
  // The offscreen platform activates every window it shows; a desktop honours the request.
  if (QGuiApplication::platformName() != QLatin1String("offscreen")) {
    EXPECT_EQ(QApplication::activeWindow(), bar.widget());
  }
}

TEST(FormShow, BringsBackAWindowTheDesktopMinimised) {
  ProbeWindow bar;
  bar.Show();
  bar.widget()->showMinimized();
  ASSERT_TRUE(bar.widget()->isMinimized());
  bar.Show();
  EXPECT_FALSE(bar.widget()->isMinimized());
  EXPECT_TRUE(bar.IsShown());
}

TEST(FormShow, TellsWhenTheDesktopMinimisesTheWindowAndWhenItComesBack) {
  ProbeWindow bar;
  bar.Show();
  std::vector<bool> told;
  bar.MinimizedChanged = [&] { told.push_back(bar.Minimized()); };
  bar.widget()->showMinimized();
  bar.Show();
  EXPECT_EQ(told, std::vector<bool>({true, false}));
}

// The pane is shown without activation; setting focus on one of its controls still activates the
// pane and gives that control the focus.
TEST(FormShow, FocusMovesToAControlOfAnotherShownWindow) {
  ProbeWindow bar;
  bar.Show();
  ProbeWindow pane;
  pane.ShowNoActivate();
  pane.TextMain.SetFocus();
  ASSERT_TRUE(QTest::qWaitForWindowActive(pane.widget()));
  EXPECT_TRUE(pane.TextMain.HasFocus());
}

// The program's one taskbar entry is its main window; the others stand above it while it shows.
TEST(FormShow, AWindowShownWhileTheMainWindowShowsBelongsToIt) {
  ProbeWindow bar;
  // SetMainWindow is global, so it is reset with nullptr at the end of the test.
  tk::Form::SetMainWindow(&bar);
  ProbeWindow pane;
  pane.ShowNoActivate();
  EXPECT_EQ(pane.Owner(), nullptr) << "the main window does not show yet";
  EXPECT_EQ(pane.widget()->windowHandle()->transientParent(), nullptr);
  pane.Hide();

  bar.Show();
  EXPECT_EQ(bar.Owner(), nullptr);
  struct Showing {
    const char *how;
    std::function<void(tk::Form &)> show;
  };
  const Showing showings[] = {
      {"Show", [](tk::Form &f) { f.Show(); }},
      {"ShowNoActivate", [](tk::Form &f) { f.ShowNoActivate(); }},
  };
  // Once the main window shows, both Show and ShowNoActivate give pane the bar as Owner, make the
  // bar's native window its transient parent and leave pane frameless.
  for (const Showing &s : showings) {
    SCOPED_TRACE(s.how);
    s.show(pane);
    EXPECT_EQ(pane.Owner(), &bar);
    EXPECT_EQ(pane.widget()->windowHandle()->transientParent(), bar.widget()->windowHandle());
    EXPECT_TRUE(pane.widget()->windowFlags().testFlag(Qt::FramelessWindowHint));
    // Hides the pane between the two ways, so each show starts from a hidden window.
    pane.Hide();
  }

  // The main window minimised is out of sight: a window shown then stands on its own.
  bar.widget()->showMinimized();
  pane.Show();
  EXPECT_EQ(pane.Owner(), nullptr);
  EXPECT_EQ(pane.widget()->windowHandle()->transientParent(), nullptr);
  // Clears the main window so later tests do not inherit the owner rule.
  tk::Form::SetMainWindow(nullptr);
}

// SetTopmost changes the stay-on-top flag on the window that is already shown; the winId, the
// QWindow, the shown state and the frameless flag must all survive the change.
TEST(Stacking, TopmostSwitchesOnTheSameNativeWindow) {
  tk::Form form;
  form.Move(0, 0, 1200, 1200);
  form.Show();
  const WId before = form.widget()->winId();
  const QWindow *native = form.widget()->windowHandle();
  tk::SetTopmost(form.hWnd(), true);
  EXPECT_TRUE(tk::IsTopmost(form.hWnd()));
  EXPECT_TRUE(native->flags().testFlag(Qt::WindowStaysOnTopHint));
  tk::SetTopmost(form.hWnd(), false);
  EXPECT_FALSE(native->flags().testFlag(Qt::WindowStaysOnTopHint));
  EXPECT_EQ(form.widget()->winId(), before);
  EXPECT_EQ(form.widget()->windowHandle(), native);
  EXPECT_TRUE(form.IsShown()); // re-creating the window would have hidden it
  EXPECT_TRUE(native->flags().testFlag(Qt::FramelessWindowHint)); // still borderless
}

TEST(Dragging, TheWindowFollowsTheMouseAndTheCallReturnsAfterTheRelease) {
  tk::Form form;
  form.Move(1200, 1200, 2400, 1200);
  form.Show();
  QWindow *native = form.widget()->windowHandle();
  // The press at 10,10 pixels, with the cursor put there first, makes DragWindow start with the
  // left button held.
  const QPoint grip(10, 10);
  QCursor::setPos(form.widget()->mapToGlobal(grip));
  QTest::mousePress(native, Qt::LeftButton, Qt::NoModifier, grip);
  bool released = false;
  // The target is taken in global coordinates, 30 right and 20 down of the grip, before the window
  // moves.
  const QPoint target = native->mapToGlobal(grip + QPoint(30, 20));
  // DragWindow blocks until the release, so the move and the release are queued to run from inside
  // its event loop; released shows that the queued work ran before DragWindow returned.
  QTimer::singleShot(0, [&] {
    QTest::mouseMove(native, native->mapFromGlobal(target));
    // The window moved under the pointer: the release comes where the pointer now is in it.
    QTest::mouseRelease(native, Qt::LeftButton, Qt::NoModifier, native->mapFromGlobal(target));
    released = true;
  });
  tk::DragWindow(form);
  EXPECT_TRUE(released);
  // 30 pixels across and 20 down, at 12 twips per pixel, add 360 and 240 twips.
  EXPECT_EQ(form.Left(), 1200 + 30 * 12);
  EXPECT_EQ(form.Top(), 1200 + 20 * 12);
}

// No button is pressed, so DragWindow returns at once and Left keeps its 1200.
TEST(Dragging, WithoutAHeldButtonReturnsAtOnce) {
  tk::Form form;
  form.Move(1200, 1200, 2400, 1200);
  form.Show();
  tk::DragWindow(form);
  EXPECT_EQ(form.Left(), 1200);
}

TEST(TrayIcon, ShowsOnlyWhereTheDesktopHasANotificationArea) {
  tk::TrayIcon icon;
  int activity = 0;
  icon.Activity = [&] { ++activity; };
  // Forcing 0 makes Show report no notification area and return false; forcing 1 lets it show.
  tk::TrayIcon::SetAvailableForTest(0);
  EXPECT_FALSE(icon.Show(SolidPicture(Qt::red), QStringLiteral("Pexolar")));
  tk::TrayIcon::SetAvailableForTest(1);
  EXPECT_TRUE(icon.Show(SolidPicture(Qt::red), QStringLiteral("Pexolar")));
  // Activate runs the Activity handler once.
  icon.Activate();
  EXPECT_EQ(activity, 1);
  // Ends by setting -1, so the forced 1 is not left behind for later tests.
  tk::TrayIcon::SetAvailableForTest(-1);
}

} // namespace
