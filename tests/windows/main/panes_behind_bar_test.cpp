// Start-up shows the bar before the other windows load: they load behind it while start-up still
// runs, and take the theme start-up gave while they waited.

#include "assets/frm_back.h"
#include "assets/frm_hid.h"
#include "tests/windows/main/main_bar_fixture.h"
#include "windows/browse/frm_browse.h"
#include "windows/choose/frm_choose.h"
#include "windows/quick/frm_quick.h"

namespace {

class PanesBehindBar : public MainBarTest {
protected:
  // Whether each of the other windows wears theme t.
  void ExpectThemed(int t) {
    EXPECT_EQ(w.Browse().Picture(), frmBack::ImageBack(t));
    EXPECT_EQ(w.Choose().Picture(), frmBack::ImageBack(t));
    EXPECT_EQ(w.Quick().PictureZeroBack.Picture(), frmHid::ImageBackZero(t));
  }
  const std::vector<tk::Form *> others = {&w.Browse(), &w.Choose(), &w.Quick()};
};

TEST_F(PanesBehindBar, LoadOnceTheBarShowsWithTheThemeGivenMeanwhile) {
  constexpr int theme = 3;
  p.start.StartingUp = -1;
  ui.LoadWindows();
  ThemeCreate(p, theme);
  for (const tk::Form *window : others) {
    EXPECT_FALSE(window->Loaded());
  }

  ui.ShowMain();
  EXPECT_TRUE(bar.Visible());
  for (const tk::Form *window : others) {
    EXPECT_TRUE(window->Loaded());
  }
  ExpectThemed(theme);

  // A later theme reaches them at once.
  p.start.StartingUp = 0;
  ThemeCreate(p, 1);
  ExpectThemed(1);
}

} // namespace
