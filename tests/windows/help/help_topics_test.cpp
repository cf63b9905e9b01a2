// Choosing a help topic: the heading, the pages that show, the topic colours; and the texts of
// the topics, in their order and line structure.

#include "tests/windows/help/help_fixture.h"
#include "windows/help/help_topics.h"

#include <QRegularExpression>
#include <QStringList>

#include <stdexcept>

namespace {

// The last topic's index. It has no text and shows the About frame instead.
constexpr int About = 12;

// Compared with Caption() as stored, so the doubled ampersand stands exactly as written here.
const char *const Captions[] = {
    "Introduction",
    "Install,  Upgrade && Uninstall",
    "Interface",
    "Web URL",
    "Program",
    "All Item",
    "View List",
    "Type A Command",
    "Code And Command",
    "More Commands For URL",
    "Quick Launcher",
    "Things To Remember",
    "About",
};

// Per theme: the chosen topic's colour, the About entry's colour when it is not chosen, and the
// colour of every other topic.
struct ThemeTopicColours {
  int theme;
  tk::Color chosen;
  tk::Color about;
  tk::Color other;
};

struct TopicCase {
  int topic;
  ThemeTopicColours colours;
};

class TopicChoice : public HelpTest, public ::testing::WithParamInterface<TopicCase> {};

TEST_P(TopicChoice, ShowsItsPageAndHeadingAndMarksItInTheList) {
  const TopicCase c = GetParam();
  SetTheme(c.colours.theme);
  frmHelp &help = ShowHelp();
  help.LabelHelpTopic_Click(c.topic);

  EXPECT_EQ(help.TopicIndex, c.topic);
  EXPECT_FALSE(help.PictureHelpMe.Visible());
  const bool about = c.topic == About;
  EXPECT_EQ(help.TextHelp.Visible(), !about);
  EXPECT_EQ(help.FrameHelpAbout.Visible(), about);
  // Choosing About empties the heading rather than showing its caption.
  EXPECT_EQ(help.LabelHelpHeading.Caption(), about ? QString() : QString(Captions[c.topic]));
  if (!about) {
    EXPECT_EQ(help.TextHelp.Text(), HelpTopicText(c.topic));
  }
  for (int k = 0; k < 13; ++k) {
    SCOPED_TRACE(k);
    // The chosen colour wins over the About colour, so when About itself is chosen it takes the
    // chosen colour.
    const tk::Color expected = k == c.topic ? c.colours.chosen
                               : k == About ? c.colours.about
                                            : c.colours.other;
    EXPECT_EQ(help.LabelHelpTopic[k].ForeColor(), expected);
  }
}

// Steel reads too faintly on the silver of theme 0: the chosen topic is a deeper steel there.
constexpr ThemeTopicColours Light{0, tk::RGB(50, 75, 85), tk::RGB(192, 0, 0), tk::RGB(30, 30, 160)};
constexpr ThemeTopicColours Dark{4, tk::RGB(255, 255, 255), tk::RGB(255, 255, 0),
                                 tk::RGB(0, 255, 0)};

// 13 topics in each of two themes gives 26 cases.
std::vector<TopicCase> EveryTopicInBothThemes() {
  std::vector<TopicCase> cases;
  for (const ThemeTopicColours &colours : {Light, Dark}) {
    for (int topic = 0; topic <= About; ++topic)
      cases.push_back({topic, colours});
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Help, TopicChoice, ::testing::ValuesIn(EveryTopicInBothThemes()));

TEST_F(HelpTest, TheListHoldsTheThirteenTopicsInOrder) {
  frmHelp &help = ShowHelp();
  ASSERT_EQ(help.LabelHelpTopic.Count(), 13);
  int top = -1;
  for (int k = 0; k < 13; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(help.LabelHelpTopic[k].Caption(), Captions[k]);
    // Tops must rise strictly, so the list runs in caption order from the top down, with Exit Help
    // below the last topic.
    EXPECT_GT(help.LabelHelpTopic[k].Top(), top);
    top = help.LabelHelpTopic[k].Top();
  }
  EXPECT_GT(help.LabelHelpExit.Top(), top);
}

TEST_F(HelpTest, AnotherTopicAfterAboutBringsTheTextBackAndReplacesWhatWasTyped) {
  frmHelp &help = ShowHelp();
  help.LabelHelpTopic_Click(3);
  help.TextHelp.setText(QStringLiteral("my own notes"));
  help.LabelHelpTopic_Click(About);
  EXPECT_FALSE(help.TextHelp.Visible());
  // Choosing About only hides the text box, so what was typed is still there.
  EXPECT_EQ(help.TextHelp.Text(), "my own notes") << "About leaves the text alone";
  help.LabelHelpTopic_Click(3);
  EXPECT_TRUE(help.TextHelp.Visible());
  EXPECT_FALSE(help.FrameHelpAbout.Visible());
  EXPECT_FALSE(help.PictureHelpMe.Visible());
  EXPECT_EQ(help.TextHelp.Text(), HelpTopicText(3));
  // The window runs in the default theme, whose About colour here equals theme 0's About colour
  // above.
  EXPECT_EQ(help.LabelHelpTopic[About].ForeColor(), tk::RGB(192, 0, 0));
}

// ---- the texts ----

QStringList LinesOf(int topic) { return HelpTopicText(topic).split(QStringLiteral("\r\n")); }

TEST(HelpTopicTexts, AreLinesEndedByCrLfWithOneEmptyLineBetweenParagraphs) {
  for (int topic = 0; topic < About; ++topic) {
    SCOPED_TRACE(topic);
    const QString text = HelpTopicText(topic);
    // The pattern finds a line feed without a carriage return before it, or a carriage return
    // without a line feed after it. So every line break must be CRLF.
    EXPECT_FALSE(text.contains(QRegularExpression(QStringLiteral("[^\r]\n|\r[^\n]"))));
    // Three CRLFs in a row would make two empty lines, and at most one may stand between
    // paragraphs.
    EXPECT_FALSE(text.contains(QStringLiteral("\r\n\r\n\r\n")));
    EXPECT_FALSE(text.startsWith(QStringLiteral("\r\n")));
    EXPECT_FALSE(text.endsWith(QStringLiteral("\n")));
    for (const QString &line : LinesOf(topic))
      EXPECT_EQ(line, line.trimmed().isEmpty() ? QString() : line) << "a blank line holds nothing";
  }
  // About and -1 have no text; both indexes must throw out_of_range rather than return something.
  EXPECT_THROW(HelpTopicText(About), std::out_of_range);
  EXPECT_THROW(HelpTopicText(-1), std::out_of_range);
}

// What uninstalling removes is what Pexolar writes on this desktop: its autostart entry and its
// data folder, which lies under Pexolar's own folder unless it runs from a flash drive.
TEST(HelpTopicTexts, UninstallingNamesWhatPexolarWritesHere) {
  const QString install = HelpTopicText(1);
  // The install topic must name the autostart entry, the quoted folder name and the data path, and
  // must not use terms that hold only for Windows.
  for (const char *named : {"autostart entry", "\"Tolvane\"", "~/.local/share/pexolar"}) {
    EXPECT_TRUE(install.contains(QString::fromUtf8(named))) << named;
  }
  for (const char *windowsOnly : {"registry", "holds Windows"}) {
    EXPECT_FALSE(install.contains(QString::fromUtf8(windowsOnly))) << windowsOnly;
  }
}

// A list in a topic: the lines that start with its markers, in order, either on consecutive
// lines or each its own paragraph.
struct ListCase {
  int topic;
  const char *firstLine; // the topic's first line starts with it
  // When it is set, the lead-in sits two lines above the first item, with the empty line between
  // them.
  const char *leadIn;    // the line before the list, followed by an empty line ("" none)
  QStringList markers;
  bool paragraphs; // each item its own paragraph, else on consecutive lines
};

// Builds the markers for a numbered list, for example Numbers(3) gives "1.", "2." and "3.".
QStringList Numbers(int last) {
  QStringList numbers;
  for (int i = 1; i <= last; ++i)
    numbers << QString::number(i) + QLatin1Char('.');
  return numbers;
}

class HelpTopicLists : public ::testing::TestWithParam<ListCase> {};

TEST_P(HelpTopicLists, KeepTheirItemsInOrderAndInTheirLines) {
  const ListCase c = GetParam();
  const QStringList lines = LinesOf(c.topic);
  ASSERT_FALSE(lines.isEmpty());
  EXPECT_TRUE(lines.first().startsWith(QString::fromUtf8(c.firstLine)))
      << lines.first().toStdString();

  qsizetype at = -1;
  for (qsizetype i = 0; i < c.markers.size(); ++i) {
    SCOPED_TRACE(c.markers[i].toStdString());
    const qsizetype next =
        lines.indexOf(QRegularExpression(QRegularExpression::escape(c.markers[i]) + " .*"), at + 1);
    ASSERT_GE(next, 0) << "missing";
    if (i == 0 && *c.leadIn != '\0') {
      ASSERT_GE(next, 2);
      EXPECT_TRUE(lines[next - 2].startsWith(QString::fromUtf8(c.leadIn)))
          << lines[next - 2].toStdString();
      EXPECT_TRUE(lines[next - 1].isEmpty());
    }
    if (i > 0) {
      // Consecutive items are one line apart. Paragraph items are two apart, with an empty line
      // between, for example "1. x", "", "2. y".
      EXPECT_EQ(next - at, c.paragraphs ? 2 : 1);
      if (c.paragraphs) {
        EXPECT_TRUE(lines[next - 1].isEmpty());
      }
    }
    at = next;
  }
}

// Topic 11's list runs 1 to 9, then A to C, then 10 and 11, and must appear in exactly that order.
// Topic 7 is checked by its own test.
INSTANTIATE_TEST_SUITE_P(
    Help, HelpTopicLists,
    ::testing::Values(
        ListCase{0, "Pexolar is a program launcher", "To use Pexolar:", Numbers(3), false},
        ListCase{1, "Pexolar stands alone", "To uninstall Pexolar", Numbers(5), true},
        ListCase{2,
                 "The main window is very simple",
                 "The leftmost button",
                 {"\"+\"", "\">\"", "\"L\"", "\"C\"", "\"P\"", "\"?\"", "\"W\"", "The small",
                  "\"M\"", "\"X\""},
                 false},
        ListCase{3, "To add web URL in Launch List:", "To add web URL", Numbers(5), true},
        ListCase{4, "Add an Application (Program) in the Launch List:", "Add an Application",
                 Numbers(8), true},
        ListCase{5, "Add App|File|Folder|Email|Web URL to Launch List:", "Add App", Numbers(6),
                 true},
        ListCase{6, "\"L\" shows the Launch List pane", "In the Launch List pane", Numbers(4),
                 false},
        ListCase{8,
                 "A Command Code has two characters",
                 "",
                 {"\"a\"", "\"c\"", "\"d\"", "\"e\"", "\"f\"", "\"p\"", "\"k\"", "\"w\"", "Before"},
                 false},
        ListCase{9,
                 "A web URL you added",
                 "Addresses that are not in the Launch List",
                 {"w:www.example.com", "w;example.com", "n/example", "c/example", "o/example",
                  "i/example", "t/example"},
                 false},
        ListCase{11, "1. The program is easy", "",
                 Numbers(9) + QStringList{"A.", "B.", "C.", "10.", "11."}, false}));

TEST(HelpTopicTexts, TheExampleCommandStandsIndentedOnALineOfItsOwn) {
  const QStringList lines = LinesOf(7);
  // The whole line must be leading spaces followed by the command alone. An index of at least 1
  // leaves a line above it to check.
  const qsizetype at = lines.indexOf(QRegularExpression(QStringLiteral("^ +p-myPlayer$")));
  ASSERT_GT(at, 0);
  EXPECT_TRUE(lines[at - 1].isEmpty());
  EXPECT_TRUE(lines[at + 1].isEmpty());
  // After the blank line that follows the example, the next line begins the explanation of its
  // command code.
  EXPECT_TRUE(lines[at + 2].startsWith(QStringLiteral("\"p-\" is the Command Code")));
}

} // namespace
