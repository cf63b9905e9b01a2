// The web pane: the bar's widths and left edge, and the two boxes.

#include "tests/support/toolkit_driver.h"
#include "tests/windows/main/main_bar_fixture.h"

namespace {

// The web width is 1027 pixels: on a work area whose right edge is R pixels, a bar whose Left
// lies beyond (R - 1027) x 12 twips is moved so that its right edge lies on the work area's.
struct WebLeftCase {
  // workRight is in pixels, the other three in twips. leftBeforeWeb is the Left remembered while
  // the pane is open, or -1 when the bar was not moved.
  int workRight;
  int left;
  int leftOpen;
  int leftBeforeWeb;
};

class WebLeftEdge : public MainBarTest, public ::testing::WithParamInterface<WebLeftCase> {};

// Opening widens the bar to 12324 twips; closing gives back 6360 and the Left the bar started
// with.
TEST_P(WebLeftEdge, OpeningMovesTheBarInsideAndClosingMovesItBack) {
  const WebLeftCase c = GetParam();
  SetWorkArea(0, 0, c.workRight, 1040);
  Start(c.left, 1200);

  bar.PictureWeb_Click();
  EXPECT_EQ(bar.Width(), 12324);
  EXPECT_EQ(bar.Left(), c.leftOpen);
  EXPECT_EQ(bar.LeftBeforeWeb, c.leftBeforeWeb);

  bar.PictureWeb_Click();
  EXPECT_EQ(bar.Width(), 6360);
  EXPECT_EQ(bar.Left(), c.left);
  EXPECT_EQ(bar.LeftBeforeWeb, -1);
}

// With 1920 pixels the limit is (1920 - 1027) x 12 = 10716, so Left 10717 moves to 10716 and is
// remembered while 10716 stays. With 5120 pixels it is 4093 x 12 = 49116, so 55080, above 32767,
// moves and 40000 does not.
INSTANTIATE_TEST_SUITE_P(MainBarWeb, WebLeftEdge,
                         ::testing::Values(WebLeftCase{1920, 1200, 1200, -1},
                                           // the right edge exactly on the work area's: no move
                                           WebLeftCase{1920, 10716, 10716, -1},
                                           WebLeftCase{1920, 10717, 10716, 10717},
                                           // the normal width against the right edge
                                           WebLeftCase{1920, 16680, 10716, 16680},
                                           // two monitors: limits beyond 16 bits
                                           WebLeftCase{5120, 55080, 49116, 55080},
                                           WebLeftCase{5120, 40000, 40000, -1}));

// Opening empties both web boxes, hides the name box and its label, and focuses the address box
// but keeps the command text. Closing empties the command box instead. Each width is also stored
// as WidthBeforeMinimize.
TEST_F(MainBarTest, WebButtonSwitchesWidthsAndPreparesTheBoxes) {
  Start();
  bar.TextWebUrl.setText("http://old.example");
  bar.TextWebName.setText("old");
  bar.TextMain.setText("p-calc");

  bar.PictureWeb_Click();
  EXPECT_EQ(p.windows.MainWidth, 12324);
  EXPECT_EQ(p.windows.WidthBeforeMinimize, 12324);
  EXPECT_EQ(p.windows.MainWidthPixels, 1027);
  EXPECT_TRUE(bar.TextWebUrl.Text().isEmpty());
  EXPECT_TRUE(bar.TextWebName.Text().isEmpty());
  EXPECT_FALSE(bar.TextWebName.Visible());
  EXPECT_FALSE(bar.LabelWebName.Visible());
  EXPECT_TRUE(bar.TextWebUrl.HasFocus());
  EXPECT_EQ(bar.TextMain.Text(), "p-calc");

  bar.PictureWeb_Click();
  EXPECT_EQ(p.windows.MainWidth, 6360);
  EXPECT_EQ(p.windows.WidthBeforeMinimize, 6360);
  EXPECT_EQ(p.windows.MainWidthPixels, 530);
  EXPECT_TRUE(bar.TextMain.Text().isEmpty());
  EXPECT_TRUE(bar.TextMain.HasFocus());
  EXPECT_EQ(p.windows.ChangeByCode, 0);
}

// Each test starts with the web pane open; WebItems counts the items of the web address group.
class WebBoxes : public MainBarTest {
protected:
  WebBoxes() {
    Start();
    bar.PictureWeb_Click();
  }
  int WebItems() { return p.lists.ListItem[GroupWebURL].Count(); }
};

// The name box and its label show exactly while the address box holds text, typed or dropped;
// emptying the address also empties the name.
TEST_F(WebBoxes, TheNameBoxShowsExactlyWhileTheUrlBoxHoldsText) {
  tk::test::Type(bar.TextWebUrl, "h");
  EXPECT_TRUE(bar.TextWebName.Visible());
  EXPECT_TRUE(bar.LabelWebName.Visible());
  bar.TextWebName.setText("news");

  bar.TextWebUrl.setText(QString());
  EXPECT_FALSE(bar.TextWebName.Visible());
  EXPECT_FALSE(bar.LabelWebName.Visible());
  EXPECT_TRUE(bar.TextWebName.Text().isEmpty());

  EXPECT_TRUE(tk::test::DropText(bar.TextWebUrl, "http://dropped.example"));
  EXPECT_TRUE(bar.TextWebName.Visible());
}

// Both Enter presses find the name box empty, so nothing is added, no message shows and the
// address stays.
TEST_F(WebBoxes, EnterWithABoxEmptyDoesNothing) {
  bar.TextWebUrl.setText("http://news.example");
  tk::test::Type(bar.TextWebUrl, "\r");
  tk::test::Type(bar.TextWebName, "\r");
  EXPECT_EQ(WebItems(), 0);
  EXPECT_EQ(bar.TextWebUrl.Text(), "http://news.example");
  EXPECT_TRUE(messages.shown.empty());
}

// With both boxes filled, Enter in the name box adds the address and empties the address box;
// Enter in the address box adds a second item.
TEST_F(WebBoxes, EnterInEitherBoxAddsTheAddress) {
  bar.TextWebUrl.setText("http://news.example");
  bar.TextWebName.setText("news");
  tk::test::Type(bar.TextWebName, "\r");
  ASSERT_EQ(WebItems(), 1);
  EXPECT_EQ(p.lists.ListItem[GroupWebURL].Paths.At(0), "http://news.example");
  EXPECT_TRUE(bar.TextWebUrl.Text().isEmpty());

  bar.TextWebUrl.setText("http://mail.example");
  bar.TextWebName.setText("mail");
  tk::test::Type(bar.TextWebUrl, "\r");
  EXPECT_EQ(WebItems(), 2);
}

// Enter in the empty command box brings the web width back to 6360 twips.
TEST_F(MainBarTest, EnterInTheEmptyCommandBoxNarrowsTheWebWidth) {
  Start();
  bar.PictureWeb_Click();
  bar.TextMain.setText(QString());
  tk::test::Type(bar.TextMain, "\r");
  EXPECT_EQ(bar.Width(), 6360);
  EXPECT_EQ(p.windows.MainWidth, 6360);
  EXPECT_EQ(p.windows.WidthBeforeMinimize, 6360);
}

} // namespace
