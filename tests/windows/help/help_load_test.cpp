// The help window's load: the start page, the greeting, the heading, the About page, a fresh
// window at every showing, and its place: centred first, then where the user left it.

#include "core/build_settings.h"
#include "tests/support/toolkit_driver.h"
#include "tests/windows/help/help_fixture.h"

#include <QPointer>
#include <QWidget>

namespace {

// The start page is what the window shows before any topic is chosen: TopicIndex -1, the picture
// page up, the topic text and the About frame both hidden. HelpShown reads -1 while shown; the
// closing tests expect 0 after. Width and height are in twips.
TEST_F(HelpTest, OpensOnTheStartPageWithTheProductAndVersionAsHeading) {
  frmHelp &help = ShowHelp();
  EXPECT_EQ(p.windows.HelpShown, -1);
  EXPECT_TRUE(help.Visible());
  EXPECT_EQ(help.Width(), 5400);
  EXPECT_EQ(help.Height(), 8652);
  EXPECT_EQ(help.TopicIndex, -1);
  EXPECT_TRUE(help.PictureHelpMe.Visible());
  EXPECT_FALSE(help.TextHelp.Visible());
  EXPECT_FALSE(help.FrameHelpAbout.Visible());
  EXPECT_EQ(help.AppVersionText, "2019.4");
  EXPECT_EQ(help.LabelHelpHeading.Caption(), "Pexolar    2019.4");
  EXPECT_EQ(help.LabelHelpOnline.Caption(), "a.Help");
  EXPECT_EQ(help.LabelHelpExit.Caption(), "Exit Help");
  EXPECT_EQ(help.LabelNoUse[2].Caption(), "Topics:");
  EXPECT_EQ(help.LabelNoUse[8].Caption(), "Add To List");
}

// These captions are read right after the window shows, while the About frame is still hidden, so
// they must be set when the window loads and not when topic 12 is chosen.
TEST_F(HelpTest, TheAboutPageNamesProductVersionMakerAndAddresses) {
  frmHelp &help = ShowHelp();
  EXPECT_EQ(help.LabelNoUse[5].Caption(), "This Is");
  EXPECT_EQ(help.LabelNoUse[6].Caption(), "And This Is");
  EXPECT_EQ(help.LabelNoUse[7].Caption(), "How About That !!");
  EXPECT_EQ(help.LabelHelpAppNameA.Caption(), "Pexolar");
  EXPECT_EQ(help.LabelHelpAppNameB.Caption(), "My xolar !!");
  EXPECT_EQ(help.LabelHelpAppVersion.Caption(), "Fresh! New! 2019.4");
  EXPECT_EQ(help.LabelHelpExtraA.Caption(), "Don't believe Me? Ask Tolvane.");
  // The feedback address comes from BuildSettings, so the expected caption is built from it and
  // follows any change there.
  EXPECT_EQ(help.LabelHelpExtraB.Caption(),
            "Ask " + BuildSettings::FeedbackMail + " - I don't care.");
  EXPECT_EQ(help.LabelHelpExtraC.Caption(), "Can't Find Tolvane's Home?   It's Here:");
  EXPECT_EQ(help.LabelHelpExtraD.Caption(), "www.pexolar.example");
  // The link's caption must be part of the address that the maker link opens in the links test, so
  // what the user reads matches where the click goes.
  EXPECT_TRUE(BuildSettings::MakerWebSite.contains(help.LabelHelpExtraD.Caption()));
}

// nick and windowsUser feed the profile, and greeted is the name that all three greeting labels
// must show.
struct GreetingCase {
  const char *nick;
  const char *windowsUser;
  const char *greeted;
};

class HelpGreeting : public HelpTest, public ::testing::WithParamInterface<GreetingCase> {};

TEST_P(HelpGreeting, UsesTheNickNameElseTheWindowsUserName) {
  const GreetingCase c = GetParam();
  p.family.UserNickName = QString::fromUtf8(c.nick);
  // The first name is set in every case but never expected. With an empty nick name the greeting
  // must fall back to the Windows user name, not to the first name.
  p.family.UserFirstName = QStringLiteral("Augusta");
  p.start.WindowsUserName = QString::fromUtf8(c.windowsUser);
  frmHelp &help = ShowHelp();
  // Only the welcome label carries the "Welcome " prefix; the hello and nick-name labels hold the
  // bare name.
  EXPECT_EQ(help.LabelHelpWelcome.Caption(), "Welcome " + QString::fromUtf8(c.greeted));
  EXPECT_EQ(help.LabelHelpHello.Caption(), c.greeted);
  EXPECT_EQ(help.LabelHelpNickName.Caption(), c.greeted);
}

// The third case pairs a non-ASCII nick with an empty Windows user name. Both sides go through
// fromUtf8, so the accented letter has to survive into the captions.
INSTANTIATE_TEST_SUITE_P(Help, HelpGreeting,
                         ::testing::Values(GreetingCase{"Ada", "tester", "Ada"},
                                           GreetingCase{"", "tester", "tester"},
                                           GreetingCase{"Zoë", "", "Zoë"}));

// The second bar click closes the window. The nick name is changed while it is closed, and the
// next ShowHelp loads a new window that reads it.
TEST_F(HelpTest, TheNameChangedWhileClosedGreetsAtTheNextShowing) {
  ShowHelp();
  bar.PictureHelp_Click();
  p.family.UserNickName = QStringLiteral("Ada");
  EXPECT_EQ(ShowHelp().LabelHelpWelcome.Caption(), "Welcome Ada");
}

// What the user did in one showing is gone in the next: the window is loaded anew.
TEST_F(HelpTest, EveryShowingIsAFreshWindowOnItsStartPage) {
  // The first showing is left changed: a topic chosen, text typed, Exit Help underlined by a hover
  // and the online link recoloured.
  frmHelp &first = ShowHelp();
  first.LabelHelpTopic_Click(7);
  first.TextHelp.setText(QStringLiteral("typed by the user"));
  first.LabelHelpExit_MouseMove();
  first.LabelHelpOnline_MouseMove();
  const QPointer<QWidget> firstWindow = first.widget();
  bar.PictureHelp_Click();
  ASSERT_EQ(w.Help.Window(), nullptr);

  frmHelp &second = ShowHelp();
  // No deferred deletes have run yet, so the first widget still exists. A different address
  // therefore shows that a new one was built, not the old one shown again.
  EXPECT_NE(second.widget(), firstWindow.data());
  EXPECT_EQ(second.TopicIndex, -1);
  EXPECT_TRUE(second.PictureHelpMe.Visible());
  EXPECT_FALSE(second.TextHelp.Visible());
  EXPECT_TRUE(second.TextHelp.Text().isEmpty());
  EXPECT_EQ(second.LabelHelpHeading.Caption(), "Pexolar    2019.4");
  EXPECT_FALSE(second.LabelHelpExit.FontUnderline());
  // The link is back at its at-rest colour, so the hover from the first showing did not carry
  // over.
  EXPECT_EQ(second.LabelHelpOnline.ForeColor(), tk::RGB(0, 100, 0));
}

// The heading keeps its right edge and grows leftward, so even the longest caption shows whole.
TEST_F(HelpTest, TheHeadingGrowsLeftwardToFitEveryCaption) {
  frmHelp &help = ShowHelp();
  // The right edge is taken on the start page and is the anchor that every topic's heading must
  // keep.
  const int right = help.LabelHelpHeading.Left() + help.LabelHelpHeading.Width();
  EXPECT_LE(right, help.Width());
  // Only topics 0 to 11 are checked; topic 12, About, clears the heading.
  for (int k = 0; k < 12; ++k) {
    SCOPED_TRACE(k);
    help.LabelHelpTopic_Click(k);
    const tk::Label &heading = help.LabelHelpHeading;
    EXPECT_EQ(heading.Caption(), help.LabelHelpTopic[k].Caption());
    EXPECT_EQ(heading.Left() + heading.Width(), right);
    EXPECT_GE(heading.Width(), heading.CaptionWidth());
    EXPECT_GE(heading.Left(), help.TextHelp.Left()) << "it stays above the topic's text";
  }
}

// Work area 1920 x 1040 pixels: 23040 x 12480 twips; the window is 5400 x 8652.
struct PlaceCase {
  // Example with the 1920 x 1040 area at 12 twips per pixel: 23040 x 12480 twips. The furthest
  // place is 23040 - 5400 = 17640 left and 12480 - 8652 = 3828 top.
  int leftArea, topArea, rightArea, bottomArea; // pixels
  int left, top;                                // where the window is when the mouse moves
  int placedLeft, placedTop;                    // where it stays and shows again
};

class HelpPlace : public HelpTest, public ::testing::WithParamInterface<PlaceCase> {};

TEST_P(HelpPlace, ABackgroundMoveHoldsItInTheWorkAreaAndTheNextShowingOpensThere) {
  const PlaceCase c = GetParam();
  SetWorkArea(c.leftArea, c.topArea, c.rightArea, c.bottomArea);
  frmHelp &help = ShowHelp();
  help.Move(c.left, c.top);
  // A move over the form's own background stores the place: it is clamped into the work area, kept
  // in w.Help with HelpPosKnown set to -1, and that state outlives the closed window.
  help.Form_MouseMove(0, 0, 0, 0);
  EXPECT_EQ(help.Left(), c.placedLeft);
  EXPECT_EQ(help.Top(), c.placedTop);
  EXPECT_EQ(w.Help.HelpPosKnown, -1);
  EXPECT_EQ(w.Help.HelpLeft, c.placedLeft);
  EXPECT_EQ(w.Help.HelpTop, c.placedTop);

  bar.PictureHelp_Click();
  frmHelp &again = ShowHelp();
  EXPECT_EQ(again.Left(), c.placedLeft);
  EXPECT_EQ(again.Top(), c.placedTop);
}

// An inset area of 100, 50 pixels is 1200, 600 twips, so (0, 0) is pushed to there. The 5120 x
// 2880 area is 61440 x 34560 twips, so 70000, 40000 clamps to 61440 - 5400 = 56040 and 34560 -
// 8652 = 25908. These values do not fit 16 bits.
INSTANTIATE_TEST_SUITE_P(Help, HelpPlace,
                         ::testing::Values(PlaceCase{0, 0, 1920, 1040, 3000, 2000, 3000, 2000},
                                           PlaceCase{0, 0, 1920, 1040, -100, -1, 0, 0},
                                           PlaceCase{0, 0, 1920, 1040, 30000, 9000, 17640, 3828},
                                           // the limits themselves are inside
                                           PlaceCase{0, 0, 1920, 1040, 17640, 3828, 17640, 3828},
                                           PlaceCase{100, 50, 1820, 1000, 0, 0, 1200, 600},
                                           // beyond 16 bits: two monitors side by side
                                           PlaceCase{0, 0, 5120, 2880, 70000, 40000, 56040, 25908},
                                           PlaceCase{0, 0, 5120, 2880, 40000, 20000, 40000,
                                                     20000}));

TEST_F(HelpTest, OpensCentredOnTheScreenUntilTheMouseMovedOverItsBackground) {
  // A screen of 1280 x 1024 pixels at 12 twips per pixel is 15360 x 12288, so the centred place is
  // 4980 left and 1818 top.
  fake.system.screenTwips = QSize(1280 * 12, 1024 * 12);
  frmHelp &help = ShowHelp();
  EXPECT_EQ(help.Left(), (15360 - 5400) / 2);
  EXPECT_EQ(help.Top(), (12288 - 8652) / 2);
  // Move alone stores nothing, so the next showing is centred again and HelpPosKnown stays 0.
  help.Move(600, 700); // moved, but no background move was seen
  bar.PictureHelp_Click();
  EXPECT_EQ(ShowHelp().Left(), (15360 - 5400) / 2);
  EXPECT_EQ(w.Help.HelpPosKnown, 0);
}

// Only the bare edges are the window's own background; the controls keep their mouse moves.
TEST_F(HelpTest, OnlyAMoveOverTheBareEdgesIsABackgroundMove) {
  frmHelp &help = ShowHelp();
  // Moves over the topic label and the start-page picture go to those controls and leave the place
  // unrecorded.
  tk::test::MoveMouse(help.LabelHelpTopic[0]);
  tk::test::MoveMouse(help.PictureHelpMe);
  EXPECT_EQ(w.Help.HelpPosKnown, 0);
  // At (5, 300) the mouse is on the form itself. That records the place, and HelpLeft takes the
  // window's current left.
  tk::test::MoveMouse(help, QPoint(5, 300)); // the left edge, beside the topic list
  EXPECT_EQ(w.Help.HelpPosKnown, -1);
  EXPECT_EQ(w.Help.HelpLeft, help.Left());
}

} // namespace
