// Painting the help window in a theme: at every load, and at a theme change while it shows.

#include "assets/frm_back.h"
#include "assets/frm_but.h"
#include "tests/windows/help/help_fixture.h"
#include "windows/window_painting.h"

namespace {

// Expected colours of the help window in one theme; theme is the number handed to SetTheme and to
// the frmBack and frmBut image banks.
struct HelpColours {
  int theme;
  tk::Color back;
  tk::Color boxText; // the topic's text, on the same ground
  tk::Color text;
  tk::Color accent;
  tk::Color alert;
  tk::Color online;
};

constexpr HelpColours Light{0,
                            tk::RGB(192, 192, 192),
                            tk::RGB(48, 48, 48),
                            tk::RGB(80, 80, 80),
                            tk::RGB(30, 30, 160),
                            tk::RGB(192, 0, 0),
                            tk::RGB(0, 100, 0)};
constexpr HelpColours Dark{4,
                           tk::RGB(30, 30, 160),
                           tk::RGB(230, 230, 230),
                           tk::RGB(230, 230, 230),
                           tk::RGB(0, 255, 0),
                           tk::RGB(255, 255, 0),
                           tk::RGB(192, 192, 192)};

// Checks every control the painting colours except LabelHelpTopic, whose colours depend on the
// chosen topic, so each test checks those itself.
void ExpectPainted(frmHelp &help, const HelpColours &c) {
  for (const tk::Line *line : {&help.LineTopicA, &help.LineTopicB, &help.LineTopicC})
    EXPECT_EQ(line->BorderColor(), c.accent);
  EXPECT_EQ(help.Picture(), frmBack::ImageBack(c.theme));
  EXPECT_EQ(help.ImageMe.Picture(), frmBut::ImageMe(c.theme));
  for (const tk::Control *page : std::initializer_list<const tk::Control *>{
           &help.PictureTopic, &help.PictureHelpMe, &help.FrameHelpAbout, &help.TextHelp})
    EXPECT_EQ(page->BackColor(), c.back);
  EXPECT_EQ(help.TextHelp.ForeColor(), c.boxText);
  EXPECT_EQ(help.LabelHelpWelcome.ForeColor(), c.alert);
  EXPECT_EQ(help.LabelHelpHeading.ForeColor(), c.accent);
  EXPECT_EQ(help.LabelHelpExit.ForeColor(), c.accent);
  EXPECT_EQ(help.LabelHelpHello.ForeColor(), c.text);
  EXPECT_EQ(help.LabelHelpOnline.ForeColor(), c.online);
  EXPECT_EQ(help.LabelHelpNickName.ForeColor(), c.text);
  EXPECT_EQ(help.LabelHelpAppNameA.ForeColor(), c.accent);
  for (const tk::Label *label :
       {&help.LabelHelpAppNameB, &help.LabelHelpAppVersion, &help.LabelHelpExtraA,
        &help.LabelHelpExtraB, &help.LabelHelpExtraC})
    EXPECT_EQ(label->ForeColor(), c.text);
  EXPECT_EQ(help.LabelHelpExtraD.ForeColor(), c.accent);
  // Each LabelNoUse element must take the plain text colour; k is streamed so that a failure names
  // the index.
  help.LabelNoUse.ForEach(
      [&](int k, tk::Label &label) { EXPECT_EQ(label.ForeColor(), c.text) << "LabelNoUse " << k; });
}

class HelpPainting : public HelpTest, public ::testing::WithParamInterface<HelpColours> {};

TEST_P(HelpPainting, TheWindowIsPaintedInTheThemeAtLoad) {
  const HelpColours c = GetParam();
  SetTheme(c.theme);
  frmHelp &help = ShowHelp();
  ExpectPainted(help, c);
  help.LabelHelpTopic.ForEach([&](int k, tk::Label &label) {
    // Nothing is chosen at load, so topic 12 takes the alert colour and every other topic the
    // accent.
    EXPECT_EQ(label.ForeColor(), k == 12 ? c.alert : c.accent) << "topic " << k;
  });
  // A normal paint shows no message at all.
  EXPECT_TRUE(messages.shown.empty());
}

// Runs the load test once for each theme.
INSTANTIATE_TEST_SUITE_P(Themes, HelpPainting, ::testing::Values(Light, Dark));

TEST_F(HelpTest, AThemeChangeRepaintsTheOpenWindowAndTheChosenTopicKeepsItsMark) {
  frmHelp &help = ShowHelp();
  // Topic 5 is chosen and the pointer passes over the online label before the change, so the
  // repaint must keep topic 5's white mark and leave TopicIndex and PictureHelpMe's visibility as
  // these calls set them.
  help.LabelHelpTopic_Click(5);
  help.LabelHelpOnline_MouseMove();
  SetTheme(Dark.theme);
  ExpectPainted(help, Dark);
  EXPECT_EQ(help.LabelHelpTopic[5].ForeColor(), tk::RGB(255, 255, 255));
  EXPECT_EQ(help.LabelHelpTopic[12].ForeColor(), Dark.alert);
  EXPECT_EQ(help.LabelHelpTopic[4].ForeColor(), Dark.accent);
  EXPECT_EQ(help.TopicIndex, 5) << "painting changes no state";
  EXPECT_FALSE(help.PictureHelpMe.Visible());
}

TEST_F(HelpTest, AThemeChosenWhileTheWindowIsClosedShowsAtTheNextOpening) {
  ShowHelp();
  // The bar's help button closes the window the first ShowHelp opened, so the theme changes while
  // it is closed.
  bar.PictureHelp_Click();
  SetTheme(Dark.theme);
  ExpectPainted(ShowHelp(), Dark);
}

TEST_F(HelpTest, AThemeOutsideTheBanksStopsAfterTheLinesAndReportsTheBug) {
  frmHelp &help = ShowHelp();
  const tk::Picture panel = help.Picture();
  // A marker accent colour shows whether the topic lines were painted before the failure.
  p.theme.ThemeColorAccent = tk::RGB(1, 2, 3);
  // The one bug report is answered with Cancel.
  messages.Answer(MessageReply::Cancel);

  // Theme 7 lies outside the image banks.
  int t = 7;
  ThemeApplyOnHelp(p, help, t);

  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].key, "Pexolar:Bug:ThemeApplyOnHelp");
  EXPECT_EQ(help.LineTopicC.BorderColor(), tk::RGB(1, 2, 3)) << "painted before the failure";
  // The panel picture and the heading keep what the Light paint at load gave them, since painting
  // stopped after the lines.
  EXPECT_EQ(help.Picture(), panel) << "left as it was";
  EXPECT_EQ(help.LabelHelpHeading.ForeColor(), Light.accent);
}

} // namespace
