// The bar's timers: the always-on-top tick that empties a command box left standing, and the
// hover poll that gives every button its face.

#include "core/commands/command_box.h"
#include "tests/support/toolkit_driver.h"
#include "tests/windows/main/main_bar_fixture.h"

#include <QApplication>
#include <QCursor>
#include <QWidget>

#include <functional>
#include <ostream>

namespace {

class IdleEmptying : public MainBarTest {
protected:
  IdleEmptying() {
    AddItem(GroupFile, "notes", "C:\\notes.txt");
    p.settings.OptionAlwaysOnTop = 1;
    Start();
    bar.TimerOnTop.setEnabled(true);
    bar.TextMain.setText("p-calc");
  }
  void Tick(int times) {
    for (int i = 0; i < times; ++i)
      bar.TimerOnTop.Fire();
  }
};

TEST_F(IdleEmptying, TheBoxIsEmptiedAtThe61stTickThatFindsText) {
  Tick(60);
  EXPECT_EQ(bar.TextMain.Text(), "p-calc");
  Tick(1);
  EXPECT_TRUE(bar.TextMain.Text().isEmpty());
  EXPECT_EQ(bar.IdleTicks, 0);
  EXPECT_EQ(p.windows.ChangeByCode, 0);
  EXPECT_TRUE(tk::IsTopmost(bar.hWnd()));
}

struct ChangeCase {
  const char *what;
  std::function<void(frmMain &, Program &)> change; // after 40 counted ticks
  int ticksLeft;                                    // counted ticks the text then still stands
};

void PrintTo(const ChangeCase &c, std::ostream *os) { *os << c.what; }

class IdleAfterChange : public IdleEmptying, public ::testing::WithParamInterface<ChangeCase> {};

// A command being typed is the user's: only 60 ticks without typing empty the box.
TEST_P(IdleAfterChange, CountsFromTheUsersLastChangeOfTheBox) {
  Tick(40);
  GetParam().change(bar, p);
  const QString text = bar.TextMain.Text();
  Tick(GetParam().ticksLeft);
  EXPECT_EQ(bar.TextMain.Text(), text);
  Tick(1);
  EXPECT_TRUE(bar.TextMain.Text().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    MainBar, IdleAfterChange,
    ::testing::Values(
        ChangeCase{"a key typed",
                   [](frmMain &bar, Program &) { tk::test::Type(bar.TextMain, "x"); }, 60},
        ChangeCase{"the box emptied by hand, nothing counted while empty, then typed again",
                   [](frmMain &bar, Program &) {
                     bar.TextMain.setText(QString());
                     for (int i = 0; i < 5; ++i)
                       bar.TimerOnTop.Fire();
                     tk::test::Type(bar.TextMain, "f-");
                   },
                   60},
        ChangeCase{"the program's own write",
                   [](frmMain &, Program &p) { TextMainSetByCode(p, "p-other"); }, 20}));

TEST_F(IdleEmptying, NothingIsCountedWhileTheTimerIsStopped) {
  Tick(30);
  bar.PictureMenu_Click(3); // a pane stops the tick
  Tick(50);
  bar.PictureMenu_Click(3);
  Tick(30);
  EXPECT_EQ(bar.TextMain.Text(), "p-calc");
  Tick(1);
  EXPECT_TRUE(bar.TextMain.Text().isEmpty());
}

TEST_F(IdleEmptying, WithAlwaysOnTopOffTheBoxIsNeverEmptied) {
  p.settings.OptionAlwaysOnTop = 0;
  bar.PictureMenu_Click(4);
  bar.PictureMenu_Click(4);
  bar.PictureHide_Click();
  bar.TrayIconData.Activate();
  bar.TimerWatchOnTop.Fire();
  Tick(200);
  EXPECT_EQ(bar.TextMain.Text(), "p-calc");
  EXPECT_FALSE(tk::IsTopmost(bar.hWnd()));
}

// The hover poll: the cursor over a button (its window rectangle, edges included) gives the
// pressed-looking face; otherwise the face shows the button's state.
class HoverPoll : public MainBarTest {
protected:
  void PointAt(QPoint screen) {
    QCursor::setPos(screen);
    bar.TimerMouseOver.Fire();
  }
  void PointAt(const tk::Control &button) {
    const tk::Rect r = tk::GetWindowRect(button.hWnd());
    PointAt(QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
  }
  void PointAway() { PointAt(QPoint(1900, 1000)); }

  struct Face {
    const char *name;
    tk::PictureBox &button;
    tk::Picture under;
    tk::Picture otherwise;
  };
  // Points at each button in turn: it alone shows its face for the cursor.
  void ExpectFaces(const std::vector<Face> &faces) {
    PointAway();
    for (const Face &face : faces)
      EXPECT_EQ(face.button.Picture(), face.otherwise) << face.name << " with the cursor away";
    for (const Face &pointed : faces) {
      PointAt(pointed.button);
      for (const Face &face : faces) {
        const tk::Picture expected = &face.button == &pointed.button ? face.under : face.otherwise;
        EXPECT_EQ(face.button.Picture(), expected)
            << face.name << " with the cursor on " << pointed.name;
      }
    }
  }
  std::vector<Face> Faces(int openPane, bool web, bool help, bool quick, bool minimised) {
    const ThemeState &t = p.theme;
    const auto menu = [&](int face, bool active) {
      return active ? t.PicMenuActive.at(face) : t.PicMenu.at(face);
    };
    std::vector<Face> faces{
        {"PictureShowQuick", bar.PictureShowQuick, t.PicSmallDown,
         quick ? t.PicToggleOn : t.PicToggleOff},
        {"PictureZero", bar.PictureZero, t.PicMidDown,
         t.PicMidUp[minimised ? ButtonRed : ButtonGreen]},
        {"PictureWeb", bar.PictureWeb, t.PicMenuDown[MenuFaceWeb], menu(MenuFaceWeb, web)},
        {"PictureHelp", bar.PictureHelp, t.PicMenuDown[MenuFaceHelp], menu(MenuFaceHelp, help)},
        {"PictureHide", bar.PictureHide, t.PicMenuDown[MenuFaceHide], t.PicMenu[MenuFaceHide]},
        {"PictureExit", bar.PictureExit, t.PicMenuDown[MenuFaceExit], t.PicMenu[MenuFaceExit]},
    };
    static const char *const menuNames[] = {"PictureMenu(0)", "PictureMenu(1)", "PictureMenu(2)",
                                            "PictureMenu(3)", "PictureMenu(4)"};
    for (int i = 0; i < 5; ++i)
      faces.push_back(
          {menuNames[i], bar.PictureMenu[i], t.PicMenuDown.at(i), menu(i, i == openPane)});
    return faces;
  }
};

TEST_F(HoverPoll, GivesEveryButtonItsPlainFaces) {
  AddItem(GroupFile, "notes", "C:\\notes.txt");
  Start();
  ExpectFaces(Faces(-1, false, false, false, false));
}

TEST_F(HoverPoll, ShowsTheOpenPaneTheWebPaneTheHelpAndTheQuickLauncherAsActive) {
  AddItem(GroupFile, "notes", "C:\\notes.txt");
  Start(1200, 1200);
  bar.PictureWeb_Click();
  bar.PictureShowQuick_Click();
  bar.PictureHelp_Click();
  bar.PictureMenu_Click(2);
  ExpectFaces(Faces(2, true, true, true, false));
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

} // namespace
