// Minimise on screen: the round button, the widths it switches between, its face and tool tip.

#include "tests/windows/main/main_bar_fixture.h"

namespace {

// Started minimised, the bar is 2652 twips wide. The round button switches it to the normal 6360
// twips (530 pixels at 12 twips a pixel) with a green face, then back to 2652 with a red face,
// changing the tool tip each time.
TEST_F(MainBarTest, FromAStartMinimisedTheRoundButtonGivesTheNormalWidth) {
  p.settings.OptionStartMinimized = 1;
  Start();
  ASSERT_EQ(bar.Width(), 2652);
  bar.PictureZero_Click();
  EXPECT_EQ(bar.Width(), 6360);
  EXPECT_EQ(p.windows.MainWidthPixels, 530);
  EXPECT_EQ(bar.PictureZero.Picture(), p.theme.PicMidUp[ButtonGreen]);
  EXPECT_EQ(bar.PictureZero.ToolTipText(), "Minimize On Screen");

  bar.PictureZero_Click();
  EXPECT_EQ(bar.Width(), 2652);
  EXPECT_EQ(bar.PictureZero.Picture(), p.theme.PicMidUp[ButtonRed]);
  EXPECT_EQ(bar.PictureZero.ToolTipText(), "Pexolar");
}

// After the web pane was opened, leaving the stub returns to the web width of 12324. Entering
// keeps the boxes' text; leaving empties all three boxes and focuses the command box.
TEST_F(MainBarTest, LeavingTheStubReturnsToTheWebWidthWithEveryBoxEmpty) {
  Start();
  bar.PictureWeb_Click();
  bar.TextWebUrl.setText("http://news.example");
  bar.TextWebName.setText("news");
  bar.PictureZero_Click();
  EXPECT_EQ(bar.Width(), 2652);
  EXPECT_EQ(bar.TextWebUrl.Text(), "http://news.example") << "entering empties nothing";
  bar.TextMain.setText("p-ca");

  bar.PictureZero_Click();
  EXPECT_EQ(bar.Width(), 12324);
  EXPECT_TRUE(bar.TextWebUrl.Text().isEmpty());
  EXPECT_TRUE(bar.TextWebName.Text().isEmpty());
  EXPECT_FALSE(bar.TextWebName.Visible());
  EXPECT_TRUE(bar.TextMain.Text().isEmpty());
  EXPECT_TRUE(bar.TextMain.HasFocus());
  EXPECT_EQ(p.windows.ChangeByCode, 0);
}

// Work area 1920 pixels wide: the normal width (530 pixels) fits from Left 16680 twips.
TEST_F(MainBarTest, LeavingTheStubNearTheRightEdgeMovesTheBarLeftAndEnteringMovesItBack) {
  // 16680 is 23040 minus 6360, which puts the bar's right edge on the work area's. The Left given
  // up is kept in LeftBeforeRestore until entering restores it and sets it to -1.
  p.settings.OptionStartMinimized = 1;
  Start(20000, 1200);
  bar.PictureZero_Click();
  EXPECT_EQ(bar.Left(), 16680);
  EXPECT_EQ(bar.LeftBeforeRestore, 20000);
  bar.PictureZero_Click();
  EXPECT_EQ(bar.Left(), 20000);
  EXPECT_EQ(bar.LeftBeforeRestore, -1);
}

TEST_F(MainBarTest, RoundButtonShowsItsPressedFaceAndThenItsColour) {
  Start();
  bar.PictureZero_MouseDown();
  EXPECT_EQ(bar.PictureZero.Picture(), p.theme.PicMidDown);
  bar.PictureZero_MouseUp();
  EXPECT_EQ(bar.PictureZero.Picture(), p.theme.PicMidUp[ButtonGreen]);
}

} // namespace
