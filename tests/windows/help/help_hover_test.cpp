// The help window's hover marks: underlines on the topics, "Exit Help" and the maker's link, and
// the colour of the "a.Help" link, by theme.

#include "tests/windows/help/help_fixture.h"

#include <QStringList>

namespace {

// One step: "topic N" moves onto topic N, "choose N" clicks it, "list" moves onto the list's
// background, "exit" onto "Exit Help", "maker" onto the maker's link, "about" onto the About page.
void Step(frmHelp &help, const QString &step) {
  const QStringList parts = step.split(QLatin1Char(' '));
  const QString &what = parts.first();
  if (what == QLatin1String("topic"))
    help.LabelHelpTopic_MouseMove(parts.at(1).toInt());
  else if (what == QLatin1String("choose"))
    help.LabelHelpTopic_Click(parts.at(1).toInt());
  else if (what == QLatin1String("list"))
    help.PictureTopic_MouseMove();
  else if (what == QLatin1String("exit"))
    help.LabelHelpExit_MouseMove();
  else if (what == QLatin1String("maker"))
    help.LabelHelpExtraD_MouseMove();
  else if (what == QLatin1String("about"))
    help.FrameHelpAbout_MouseMove();
  else
    FAIL() << "no such step: " << step.toStdString();
}

struct HoverCase {
  QStringList steps;
  std::vector<int> underlinedTopics;
  bool exitUnderlined;
  bool makerUnderlined;
};

class HelpHover : public HelpTest, public ::testing::WithParamInterface<HoverCase> {};

TEST_P(HelpHover, UnderlinesWhatTheMouseIsOn) {
  const HoverCase c = GetParam();
  frmHelp &help = ShowHelp();
  for (const QString &step : c.steps)
    Step(help, step);
  std::vector<int> underlined;
  help.LabelHelpTopic.ForEach([&](int k, tk::Label &label) {
    if (label.FontUnderline())
      underlined.push_back(k);
  });
  EXPECT_EQ(underlined, c.underlinedTopics);
  EXPECT_EQ(help.LabelHelpExit.FontUnderline(), c.exitUnderlined);
  EXPECT_EQ(help.LabelHelpExtraD.FontUnderline(), c.makerUnderlined);
}

INSTANTIATE_TEST_SUITE_P(
    Help, HelpHover,
    ::testing::Values(HoverCase{{"topic 3"}, {3}, false, false},
                      HoverCase{{"topic 3", "topic 12"}, {12}, false, false},
                      // the topic shown is not underlined, and moving onto it clears the others
                      HoverCase{{"choose 4", "topic 4"}, {}, false, false},
                      HoverCase{{"choose 4", "topic 3", "topic 4"}, {}, false, false},
                      HoverCase{{"choose 4", "topic 5"}, {5}, false, false},
                      HoverCase{{"exit"}, {}, true, false},
                      HoverCase{{"exit", "topic 2"}, {2}, true, false},
                      HoverCase{{"topic 2", "exit", "list"}, {}, false, false},
                      HoverCase{{"choose 12", "maker"}, {}, false, true},
                      HoverCase{{"choose 12", "maker", "about"}, {}, false, false},
                      HoverCase{{"maker", "list"}, {}, false, true}));

struct LinkColourCase {
  int theme;
  tk::Color atRest;
  tk::Color underMouse;
};

class HelpLinkColour : public HelpTest, public ::testing::WithParamInterface<LinkColourCase> {};

TEST_P(HelpLinkColour, TurnsUnderTheMouseAndBackOnThePage) {
  const LinkColourCase c = GetParam();
  SetTheme(c.theme);
  frmHelp &help = ShowHelp();
  EXPECT_EQ(help.LabelHelpOnline.ForeColor(), c.atRest);
  help.LabelHelpOnline_MouseMove();
  EXPECT_EQ(help.LabelHelpOnline.ForeColor(), c.underMouse);
  help.PictureHelpMe_MouseMove();
  EXPECT_EQ(help.LabelHelpOnline.ForeColor(), c.atRest);
}

constexpr tk::Color Green = tk::RGB(0, 128, 0);
constexpr tk::Color DarkGreen = tk::RGB(0, 100, 0);
constexpr tk::Color White = tk::RGB(255, 255, 255);
constexpr tk::Color Lime = tk::RGB(0, 255, 0);
constexpr tk::Color Silver = tk::RGB(192, 192, 192);
constexpr tk::Color Navy = tk::RGB(30, 30, 160);
constexpr tk::Color LightGrey = tk::RGB(230, 230, 230);
// Under the mouse where the theme's own hover colour cannot be read.
constexpr tk::Color PaleYellow = tk::RGB(255, 255, 128);

INSTANTIATE_TEST_SUITE_P(
    Help, HelpLinkColour,
    ::testing::Values(LinkColourCase{0, DarkGreen, Navy}, LinkColourCase{1, Green, Navy},
                      LinkColourCase{2, Lime, LightGrey}, LinkColourCase{3, Silver, PaleYellow},
                      LinkColourCase{4, Silver, PaleYellow}, LinkColourCase{5, White, PaleYellow},
                      LinkColourCase{6, Silver, PaleYellow}));

} // namespace
