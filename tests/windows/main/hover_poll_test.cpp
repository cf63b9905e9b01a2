// The bar's hover poll: the cursor over a button (its window rectangle, edges included) gives the
// pressed-looking face; otherwise the face shows the button's state.

#include "core/theme/theme_model.h"
#include "tests/support/toolkit_driver.h"
#include "tests/windows/main/main_bar_fixture.h"
#include "windows/help/frm_help.h"

#include <QApplication>
#include <QCursor>
#include <QWidget>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace {

// What the buttons' faces show besides the pointer.
struct BarState {
  int openPane = -1;
  bool web = false;
  bool help = false;
  bool quick = false;
  bool minimised = false;
};

class HoverPoll : public MainBarTest {
protected:
  // The desktop's pointer moves there, and the poll ticks once, as it would if it runs.
  void PointAt(QPoint screen) {
    QCursor::setPos(screen);
    QApplication::processEvents();
    bar.TimerMouseOver.Fire();
  }
  void PointAt(const tk::Control &control) {
    const tk::Rect r = tk::GetWindowRect(control.hWnd());
    PointAt(QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
  }
  void PointAway() { PointAt(QPoint(1900, 1000)); }

  struct Face {
    const char *name;
    tk::PictureBox &button;
    tk::Picture under;
    tk::Picture otherwise;
  };
  // Every button shows its face for the cursor: `pointed` (if any) the one under it, the others
  // their state's.
  static void ExpectFacesWith(const std::vector<Face> &faces, const tk::PictureBox *pointed,
                              const std::string &where) {
    for (const Face &face : faces) {
      const tk::Picture expected = &face.button == pointed ? face.under : face.otherwise;
      EXPECT_EQ(face.button.Picture(), expected) << face.name << " with the cursor " << where;
    }
  }
  // Points at each button in turn: it alone shows its face for the cursor.
  void ExpectFaces(const std::vector<Face> &faces) {
    PointAway();
    ExpectFacesWith(faces, nullptr, "away");
    for (const Face &pointed : faces) {
      PointAt(pointed.button);
      ExpectFacesWith(faces, &pointed.button, std::string("on ") + pointed.name);
    }
  }
  std::vector<Face> Faces(const BarState &s) {
    const ThemeState &t = p.theme;
    const auto menu = [&](int face, bool active) {
      return active ? t.PicMenuActive.at(face) : t.PicMenu.at(face);
    };
    std::vector<Face> faces{
        {"PictureShowQuick", bar.PictureShowQuick, t.PicSmallDown,
         s.quick ? t.PicToggleOn : t.PicToggleOff},
        {"PictureZero", bar.PictureZero, t.PicMidDown,
         t.PicMidUp[s.minimised ? ButtonRed : ButtonGreen]},
        {"PictureWeb", bar.PictureWeb, t.PicMenuDown[MenuFaceWeb], menu(MenuFaceWeb, s.web)},
        {"PictureHelp", bar.PictureHelp, t.PicMenuDown[MenuFaceHelp], menu(MenuFaceHelp, s.help)},
        {"PictureHide", bar.PictureHide, t.PicMenuDown[MenuFaceHide], t.PicMenu[MenuFaceHide]},
        {"PictureExit", bar.PictureExit, t.PicMenuDown[MenuFaceExit], t.PicMenu[MenuFaceExit]},
    };
    static const char *const menuNames[] = {"PictureMenu(0)", "PictureMenu(1)", "PictureMenu(2)",
                                            "PictureMenu(3)", "PictureMenu(4)"};
    for (int i = 0; i < 5; ++i)
      faces.push_back(
          {menuNames[i], bar.PictureMenu[i], t.PicMenuDown.at(i), menu(i, i == s.openPane)});
    return faces;
  }
};

TEST_F(HoverPoll, GivesEveryButtonItsPlainFaces) {
  AddItem(GroupFile, "notes", "C:\\notes.txt");
  Start();
  ExpectFaces(Faces({}));
}

TEST_F(HoverPoll, ShowsTheOpenPaneTheWebPaneTheHelpAndTheQuickLauncherAsActive) {
  AddItem(GroupFile, "notes", "C:\\notes.txt");
  Start(1200, 1200);
  bar.PictureWeb_Click();
  bar.PictureShowQuick_Click();
  bar.PictureHelp_Click();
  bar.PictureMenu_Click(2);
  ExpectFaces(Faces({.openPane = 2, .web = true, .help = true, .quick = true}));
}

TEST_F(HoverPoll, GivesTheMinimisedBarARedRoundButton) {
  p.settings.OptionStartMinimized = 1;
  Start();
  PointAway();
  EXPECT_EQ(bar.PictureZero.Picture(), p.theme.PicMidUp[ButtonRed]);
  PointAt(bar.PictureZero);
  EXPECT_EQ(bar.PictureZero.Picture(), p.theme.PicMidDown);
}

TEST_F(HoverPoll, GivesTheDisabledQuickLauncherToggleItsFacesToo) {
  Start(); // no list has items
  ASSERT_FALSE(bar.PictureShowQuick.Enabled());
  PointAt(bar.PictureShowQuick);
  EXPECT_EQ(bar.PictureShowQuick.Picture(), p.theme.PicSmallDown);
  PointAway();
  EXPECT_EQ(bar.PictureShowQuick.Picture(), p.theme.PicToggleOff);
}

TEST_F(HoverPoll, CountsTheRectanglesEdgesAsOverTheButton) {
  Start();
  const tk::Rect r = tk::GetWindowRect(bar.PictureExit.hWnd());
  const tk::Picture down = p.theme.PicMenuDown[MenuFaceExit];
  const std::pair<QPoint, bool> points[] = {
      {{r.Left, r.Top}, true},          {{r.Right, r.Bottom}, true},
      {{r.Left - 1, r.Top}, false},     {{r.Right + 1, r.Bottom}, false},
      {{r.Right, r.Bottom + 1}, false}, {{r.Left, r.Top - 1}, false}};
  for (const auto &[point, over] : points) {
    PointAt(point);
    EXPECT_EQ(bar.PictureExit.Picture() == down, over) << point.x() << "," << point.y();
  }
}

// Counts the times a control is drawn.
class PaintCounter : public QObject {
public:
  explicit PaintCounter(const tk::Control &control) { control.widget()->installEventFilter(this); }
  int paints = 0;

protected:
  bool eventFilter(QObject *, QEvent *event) override {
    if (event->type() == QEvent::Paint)
      ++paints;
    return false;
  }
};

TEST_F(HoverPoll, RepaintsOnlyTheButtonsWhoseFaceChanges) {
  Start();
  PointAway();
  QApplication::processEvents();
  PaintCounter exit(bar.PictureExit);
  PaintCounter help(bar.PictureHelp);
  for (int tick = 0; tick < 5; ++tick) {
    bar.TimerMouseOver.Fire();
    QApplication::processEvents();
  }
  EXPECT_EQ(exit.paints, 0);
  PointAt(bar.PictureHelp);
  QApplication::processEvents();
  EXPECT_EQ(exit.paints, 0);
  EXPECT_GT(help.paints, 0);
}

TEST_F(HoverPoll, TakesTheNewThemesFacesAtItsNextTick) {
  Start();
  PointAway();
  const tk::Picture before = bar.PictureMenu[1].Picture();
  int t = 4;
  ThemeCreate(p, t);
  EXPECT_EQ(bar.PictureMenu[1].Picture(), before);
  bar.TimerMouseOver.Fire();
  EXPECT_EQ(bar.PictureMenu[1].Picture(), p.theme.PicMenu[1]);
  EXPECT_FALSE(bar.PictureMenu[1].Picture() == before);
}

// A state of the bar, and the walk of the pointer across it.
struct Walk {
  const char *what;
  std::function<void(ProgramOnFakes &)> start; // starts the bar in the state
  BarState state;
};

void PrintTo(const Walk &w, std::ostream *os) { *os << w.what; }

class HoverWalk : public HoverPoll, public ::testing::WithParamInterface<Walk> {};

// The pointer comes from away onto each button the bar shows, leaves it for the command box and
// for the desktop, comes back onto it, and goes straight on to the next one; at every step every
// button shows the face for where the pointer is.
TEST_P(HoverWalk, EveryFaceFollowsThePointerOverOffAndBackAcrossEachButton) {
  AddItem(GroupFile, "notes", "C:\\notes.txt");
  GetParam().start(*this);
  const std::vector<Face> faces = Faces(GetParam().state);
  const tk::Rect shown = tk::GetWindowRect(bar.hWnd());
  const auto inSight = [&](const tk::Control &button) {
    const tk::Rect r = tk::GetWindowRect(button.hWnd());
    const QPoint middle((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
    return shown.Left <= middle.x() && middle.x() < shown.Right && shown.Top <= middle.y() &&
           middle.y() < shown.Bottom;
  };

  PointAway();
  ExpectFacesWith(faces, nullptr, "away at the start");
  int walked = 0;
  for (const Face &face : faces) {
    if (!inSight(face.button))
      continue;
    ++walked;
    const std::string name = face.name;
    PointAt(face.button);
    ExpectFacesWith(faces, &face.button, "come onto " + name);
    PointAt(bar.TextMain);
    ExpectFacesWith(faces, nullptr, "gone from " + name + " onto the command box");
    PointAt(face.button);
    ExpectFacesWith(faces, &face.button, "back on " + name + " from the command box");
    PointAway();
    ExpectFacesWith(faces, nullptr, "gone from " + name + " off the bar");
    PointAt(face.button);
    ExpectFacesWith(faces, &face.button, "back on " + name + " from off the bar");
  }
  PointAway();
  ExpectFacesWith(faces, nullptr, "away at the end");
  EXPECT_GT(walked, 0);
}

INSTANTIATE_TEST_SUITE_P(
    MainBar, HoverWalk,
    ::testing::Values(Walk{"a plain bar", [](ProgramOnFakes &f) { f.Start(); }, {}},
                      Walk{"a pane, the web pane, the help and the QuickLauncher open",
                           [](ProgramOnFakes &f) {
                             f.Start(1200, 1200);
                             f.bar.PictureWeb_Click();
                             f.bar.PictureShowQuick_Click();
                             f.bar.PictureHelp_Click();
                             f.bar.PictureMenu_Click(2);
                           },
                           {.openPane = 2, .web = true, .help = true, .quick = true}},
                      Walk{"the bar minimised on screen",
                           [](ProgramOnFakes &f) {
                             f.p.settings.OptionStartMinimized = 1;
                             f.Start();
                           },
                           {.minimised = true}}));

// Faces change under the pointer only while it is over the bar: the poll runs from its coming to
// the first tick that finds it gone, and nothing of it wakes the program meanwhile.
TEST_F(HoverPoll, RunsFromThePointersComingToTheFirstTickThatFindsItGone) {
  Start();
  PointAway();
  EXPECT_FALSE(bar.TimerMouseOver.Enabled());
  PointAt(bar.PictureHelp);
  EXPECT_TRUE(bar.TimerMouseOver.Enabled());
  PointAt(bar.TextMain);
  EXPECT_TRUE(bar.TimerMouseOver.Enabled()) << "still over the bar";
  PointAway();
  EXPECT_FALSE(bar.TimerMouseOver.Enabled());
  EXPECT_EQ(bar.PictureHelp.Picture(), p.theme.PicMenu[MenuFaceHelp]);
}

// A bar out of sight shows no face to the pointer: the tick after it went stops the poll and
// leaves the plain faces it will show again, whatever rests where it stood.
struct OutOfSight {
  const char *what;
  std::function<void(frmMain &)> send;
};

void PrintTo(const OutOfSight &o, std::ostream *os) { *os << o.what; }

class HoverPollOutOfSight : public HoverPoll, public ::testing::WithParamInterface<OutOfSight> {};

TEST_P(HoverPollOutOfSight, StopsAndLeavesThePlainFacesUnderThePointer) {
  Start();
  PointAt(bar.PictureHide);
  ASSERT_EQ(bar.PictureHide.Picture(), p.theme.PicMenuDown[MenuFaceHide]);
  GetParam().send(bar);
  bar.TimerMouseOver.Fire();
  EXPECT_FALSE(bar.TimerMouseOver.Enabled());
  EXPECT_EQ(bar.PictureHide.Picture(), p.theme.PicMenu[MenuFaceHide]);
}

INSTANTIATE_TEST_SUITE_P(MainBar, HoverPollOutOfSight,
                         ::testing::Values(OutOfSight{"hidden in the notification area",
                                                      [](frmMain &bar) {
                                                        bar.PictureHide_Click();
                                                      }},
                                           OutOfSight{"minimised by the desktop", [](frmMain &bar) {
                                                        bar.widget()->showMinimized();
                                                      }}));

// With the pointer away, whatever changes what a face shows wakes the poll for one tick, which
// gives the face and stops it again.
struct FaceChange {
  const char *what;
  std::function<void(ProgramOnFakes &)> before; // with the bar started
  std::function<void(ProgramOnFakes &)> change;
  std::function<tk::PictureBox &(frmMain &)> button;
  std::function<tk::Picture(const ThemeState &)> face;
};

void PrintTo(const FaceChange &c, std::ostream *os) { *os << c.what; }

class HoverPollAfterChange : public HoverPoll, public ::testing::WithParamInterface<FaceChange> {};

TEST_P(HoverPollAfterChange, GivesTheFaceAtTheNextTickAndStopsAgain) {
  const FaceChange &c = GetParam();
  AddItem(GroupFile, "notes", "C:\\notes.txt");
  Start();
  c.before(*this);
  PointAway();
  ASSERT_FALSE(bar.TimerMouseOver.Enabled());
  c.change(*this);
  bar.TimerMouseOver.Fire();
  EXPECT_EQ(c.button(bar).Picture(), c.face(p.theme));
  EXPECT_FALSE(bar.TimerMouseOver.Enabled());
}

INSTANTIATE_TEST_SUITE_P(
    MainBar, HoverPollAfterChange,
    ::testing::Values(
        FaceChange{"a pane opened by its request", [](ProgramOnFakes &) {},
                   [](ProgramOnFakes &f) { f.ui.PictureMenu_Click(3); },
                   [](frmMain &bar) -> tk::PictureBox & { return bar.PictureMenu[3]; },
                   [](const ThemeState &theme) { return theme.PicMenuActive[3]; }},
        FaceChange{"the open pane closed by Escape in the command box",
                   [](ProgramOnFakes &f) { f.bar.PictureMenu_Click(3); },
                   [](ProgramOnFakes &f) { tk::test::Type(f.bar.TextMain, "\x1b"); },
                   [](frmMain &bar) -> tk::PictureBox & { return bar.PictureMenu[3]; },
                   [](const ThemeState &theme) { return theme.PicMenu[3]; }},
        FaceChange{"the help window closed by its own Exit",
                   [](ProgramOnFakes &f) { f.bar.PictureHelp_Click(); },
                   [](ProgramOnFakes &f) { f.w.Help.Window()->LabelHelpExit_Click(); },
                   [](frmMain &bar) -> tk::PictureBox & { return bar.PictureHelp; },
                   [](const ThemeState &theme) { return theme.PicMenu[MenuFaceHelp]; }},
        FaceChange{"the web pane closed by Enter in the empty command box",
                   [](ProgramOnFakes &f) { f.bar.PictureWeb_Click(); },
                   [](ProgramOnFakes &f) {
                     f.bar.TextMain.setText(QString());
                     tk::test::Type(f.bar.TextMain, "\r");
                   },
                   [](frmMain &bar) -> tk::PictureBox & { return bar.PictureWeb; },
                   [](const ThemeState &theme) { return theme.PicMenu[MenuFaceWeb]; }},
        FaceChange{"a new theme", [](ProgramOnFakes &) {},
                   [](ProgramOnFakes &f) { ThemeCreate(f.p, 4); },
                   [](frmMain &bar) -> tk::PictureBox & { return bar.PictureExit; },
                   [](const ThemeState &theme) { return theme.PicMenu[MenuFaceExit]; }}));

} // namespace
