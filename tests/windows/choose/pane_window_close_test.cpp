// Closing the pane window: each page's close button, and a window manager's close, close the open
// pane as its own button on the bar would, and the window stays loaded with its lists.

#include "tests/windows/choose/launch_list_fixture.h"
#include "windows/choose/frm_choose.h"

#include <QWidget>

#include <ostream>

namespace {

struct CloseCase {
  int pane;
  const char *how; // "button" or "window manager"
};

std::ostream &operator<<(std::ostream &out, const CloseCase &c) {
  return out << c.pane << " by " << c.how;
}

class PaneWindowClose : public LaunchListTest, public ::testing::WithParamInterface<CloseCase> {
protected:
  tk::PictureBox &CloseButton(int pane) {
    return pane == 2 ? c().PictureHideList : pane == 3 ? c().PictureHideCode : c().PictureHideTool;
  }
};

TEST_P(PaneWindowClose, ClosesThePaneRestoresTheBarAndKeepsTheWindowLoaded) {
  const CloseCase &k = GetParam();
  p.settings.OptionAlwaysOnTop = 1;
  List(GroupProgram, "Calc", "C:\\Tools\\calc.exe");
  Start(3000, 3361); // the pane fits neither below nor above: the bar moves to the top
  tk::test::Click(bar.PictureMenu[k.pane]);
  ASSERT_TRUE(c().Visible());
  ASSERT_EQ(bar.Top(), 0);

  if (std::string(k.how) == "button") {
    tk::PictureBox &button = CloseButton(k.pane);
    tk::test::Press(button);
    EXPECT_EQ(button.Picture(), frmBut::ImageMStar(0));
    tk::test::Release(button);
    EXPECT_EQ(button.Picture(), frmBut::ImageMX(0));
  } else {
    c().widget()->close();
  }

  EXPECT_FALSE(c().Visible());
  EXPECT_TRUE(c().Loaded());
  EXPECT_EQ(p.windows.OpenPaneIndex, -1);
  EXPECT_EQ(p.windows.PendingMenuRequest, -1);
  EXPECT_EQ(bar.Top(), 3361);
  EXPECT_TRUE(bar.TimerOnTop.Enabled());
  EXPECT_EQ(c().ComboListItemName[GroupProgram].ListCount(), 1);

  // The bar's button opens the pane again at once.
  tk::test::Click(bar.PictureMenu[k.pane]);
  EXPECT_TRUE(c().Visible());
  EXPECT_EQ(p.windows.OpenPaneIndex, k.pane);
}

INSTANTIATE_TEST_SUITE_P(LaunchList, PaneWindowClose,
                         ::testing::Values(CloseCase{2, "button"}, CloseCase{3, "button"},
                                           CloseCase{4, "button"}, CloseCase{2, "window manager"},
                                           CloseCase{4, "window manager"}));

TEST_F(LaunchListTest, UnloadingThePaneWindowByTheProgramStillUnloadsIt) {
  List(GroupProgram, "Calc", "C:\\Tools\\calc.exe");
  OpenPane();
  c().Unload();
  EXPECT_FALSE(c().Loaded());
}

} // namespace
