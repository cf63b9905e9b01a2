// Painting the main bar in a theme.

#include "assets/frm_hid.h"
#include "tests/windows/main/main_bar_fixture.h"
#include "windows/window_painting.h"

namespace {

struct MainColoursCase {
  int theme;
  tk::Color box;
  tk::Color text;
};

class MainBarPainting : public MainBarTest,
                        public ::testing::WithParamInterface<MainColoursCase> {};

// ThemeCreate runs on the already started bar, so the boxes' colours and the three strip pictures
// must all change to theme t.
TEST_P(MainBarPainting, GivesTheBoxesTheTextColoursAndTheStripsTheThemesPictures) {
  const MainColoursCase c = GetParam();
  Start();
  int t = c.theme;
  ThemeCreate(p, t);
  for (const tk::TextBox *box : {&bar.TextMain, &bar.TextWebUrl, &bar.TextWebName}) {
    EXPECT_EQ(box->BackColor(), c.box);
    EXPECT_EQ(box->ForeColor(), c.text);
  }
  EXPECT_EQ(bar.LabelWebURL.ForeColor(), c.text);
  EXPECT_EQ(bar.LabelWebName.ForeColor(), c.text);
  EXPECT_EQ(bar.BackColor(), p.theme.ThemeColorBack);
  EXPECT_EQ(bar.PictureBackZero.Picture(), frmHid::ImageBackZero(c.theme));
  EXPECT_EQ(bar.PictureBackMain.Picture(), frmHid::ImageBackMain(c.theme));
  EXPECT_EQ(bar.PictureBackWeb.Picture(), frmHid::ImageBackWeb(c.theme));
  // A theme inside the banks raises no message.
  EXPECT_TRUE(messages.shown.empty());
}

// Theme 0 gives light grey boxes with dark grey text, and theme 4 gives blue boxes with near-white
// text.
INSTANTIATE_TEST_SUITE_P(
    Themes, MainBarPainting,
    ::testing::Values(MainColoursCase{0, tk::RGB(220, 220, 220), tk::RGB(80, 80, 80)},
                      MainColoursCase{4, tk::RGB(75, 75, 240), tk::RGB(230, 230, 230)}));

TEST_F(MainBarTest, TheQuickLauncherToggleShowsTheThemesBallForItsState) {
  AddItem(GroupFile, "notes", "C:\\notes.txt");
  Start();
  bar.PictureShowQuick_Click();
  // Applying a theme after each click shows that theme creation picks the ball for the toggle's
  // current state: on after the first click, off after the second.
  int t = 2;
  ThemeCreate(p, t);
  EXPECT_EQ(bar.PictureShowQuick.Picture(), p.theme.PicToggleOn);
  bar.PictureShowQuick_Click();
  t = 3;
  ThemeCreate(p, t);
  EXPECT_EQ(bar.PictureShowQuick.Picture(), p.theme.PicToggleOff);
}

TEST_F(MainBarTest, AThemeOutsideTheBanksStopsAtTheStripsAndReportsTheBug) {
  Start();
  const tk::Picture strip = bar.PictureBackMain.Picture();
  p.theme.ThemeColorTextBack = tk::RGB(1, 2, 3);
  // The Cancel reply is queued for the bug message that the out-of-range theme raises.
  messages.Answer(MessageReply::Cancel);

  int t = 7;
  ThemeApplyOnMain(p, bar, t);

  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].key, "Pexolar:Bug:ThemeApplyOnMain");
  // The colour set on the theme beforehand shows that the command box is painted before the strips
  // are reached.
  EXPECT_EQ(bar.TextMain.BackColor(), tk::RGB(1, 2, 3)) << "painted before the failure";
  EXPECT_EQ(bar.PictureBackMain.Picture(), strip) << "left as it was";
}

} // namespace
