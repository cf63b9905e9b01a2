// The main bar's layout and its load: tool tips, the first width from the options, the fonts and
// the command box. Its position at the load is with the clamp (drag_clamp_test.cpp).

#include "tests/windows/main/main_bar_fixture.h"

#include <QWidget>

namespace {

// Each expected text is compared whole, so its spacing, bars and capitals must match the control's
// tool tip character for character; the eleven pairs cover the zero button, the five menu buttons
// and the five others.
TEST_F(MainBarTest, EveryButtonCarriesItsToolTipExactly) {
  Start();
  const std::pair<const tk::Control *, QString> expected[] = {
      {&bar.PictureZero, "Minimize Window On Screen"},
      {&bar.PictureMenu[0], "Add Items To Launch List"},
      {&bar.PictureMenu[1], "Browse To Open File | Run Program"},
      {&bar.PictureMenu[2], "Show|HIde   Launch List"},
      {&bar.PictureMenu[3], "Show|Hide   Command Code|Predefined Launch Names"},
      {&bar.PictureMenu[4], "Show|Hide    Preferences Window"},
      {&bar.PictureHelp, "Show|Hide Help"},
      {&bar.PictureWeb, "Show|Hide   Add Web URL Window"},
      {&bar.PictureShowQuick, "Show|Hide QuickLauncher"},
      {&bar.PictureHide, "Hide Window In Tray"},
      {&bar.PictureExit, "Exit"},
  };
  for (const auto &[control, tip] : expected)
    EXPECT_EQ(control->ToolTipText(), tip);
}

TEST_F(MainBarTest, TheBarAndItsWebLabelsCarryTheirTextsExactly) {
  Start();
  EXPECT_EQ(bar.Caption(), "Pexolar");
  const std::pair<const tk::Label *, QString> labels[] = {{&bar.LabelWebURL, "URL"},
                                                          {&bar.LabelWebName, "Launch Name"}};
  for (const auto &[label, caption] : labels) {
    EXPECT_EQ(label->Caption(), caption);
    // The caption is streamed into each failure message so that a failing check names the label it
    // came from.
    EXPECT_EQ(label->FontName(), "MS Sans Serif") << caption.toStdString();
    EXPECT_EQ(label->FontSize(), 7.8) << caption.toStdString();
    EXPECT_TRUE(label->FontBold()) << caption.toStdString();
    EXPECT_EQ(label->BackStyle(), 0) << caption.toStdString() << " lets the strip show through";
  }
}

// One row per pair of start options: width is the bar's first width in twips and pixels the same
// width in pixels; in every row pixels is width divided by 12, e.g. 6360 / 12 = 530 and 12324 / 12
// = 1027.
struct FirstWidthCase {
  int showAddURL;
  int startMinimized;
  int width;
  int pixels;
};

class FirstWidth : public MainBarTest, public ::testing::WithParamInterface<FirstWidthCase> {};

TEST_P(FirstWidth, ComesFromTheOptions) {
  const FirstWidthCase c = GetParam();
  p.settings.OptionShowAddURLAtStart = c.showAddURL;
  p.settings.OptionStartMinimized = c.startMinimized;
  Start();
  EXPECT_EQ(p.windows.MainWidth, c.width);
  EXPECT_EQ(bar.Width(), c.width);
  // The height is 348 in every row, so only the width depends on the two options.
  EXPECT_EQ(bar.Height(), 348);
  // The width to restore starts equal to the first width, even in the start-minimized row where
  // that width is the stub's 2652.
  EXPECT_EQ(p.windows.WidthBeforeMinimize, c.width);
  EXPECT_EQ(p.windows.MainWidthPixels, c.pixels);
}

INSTANTIATE_TEST_SUITE_P(MainBarLoad, FirstWidth,
                         ::testing::Values(FirstWidthCase{0, 0, 6360, 530},
                                           FirstWidthCase{0, 1, 2652, 221},
                                           FirstWidthCase{1, 0, 12324, 1027},
                                           // the web pane wins over the stub
                                           FirstWidthCase{1, 1, 12324, 1027}));

class CommandBoxFont : public MainBarTest,
                       public ::testing::WithParamInterface<std::pair<int, double>> {};

// Stored sizes below 8 are raised to 8.0, so 0 and 6 both give 8.0, while 8, 10 and 12 pass
// through unchanged.
TEST_P(CommandBoxFont, TakesTheStoredSizeNeverBelowEightPoints) {
  p.settings.OptionMainFontSize = GetParam().first;
  Start();
  EXPECT_EQ(bar.TextMain.FontSize(), GetParam().second);
}

INSTANTIATE_TEST_SUITE_P(MainBarLoad, CommandBoxFont,
                         ::testing::Values(std::pair{0, 8.0}, std::pair{6, 8.0}, std::pair{8, 8.0},
                                           std::pair{10, 10.0}, std::pair{12, 12.0}));

// The two options get opposite values, which shows that each reaches only its own boxes: the
// command box follows the main option and both web boxes follow the web option.
TEST_F(MainBarTest, BoldOptionsStyleTheirOwnBoxes) {
  p.settings.OptionMainFontBold = 1;
  p.settings.OptionWebFontBold = 0;
  Start();
  EXPECT_TRUE(bar.TextMain.FontBold());
  EXPECT_FALSE(bar.TextWebUrl.FontBold());
  EXPECT_FALSE(bar.TextWebName.FontBold());
}

TEST_F(MainBarTest, LoadWritesTheProgramNameWithoutCompletingIt) {
  AddItem(GroupProgram, "Pexolar Tools", "C:\\Tools\\pt.exe");
  Start();
  // The item's name begins with the text that load writes, so any completion against the list
  // would make it longer than "Pexolar".
  EXPECT_EQ(bar.TextMain.Text(), "Pexolar");
  // A zero here and a request of -1 show that load leaves no change flag and no pending dispatch
  // behind.
  EXPECT_EQ(p.windows.ChangeByCode, 0);
  EXPECT_EQ(p.windows.PendingMenuRequest, -1);
  EXPECT_TRUE(bar.TextWebUrl.Text().isEmpty());
}

// The focus box overlaps the command box; the command box lies above it, so a click there reaches
// the command box.
TEST_F(MainBarTest, TheCommandBoxLiesAboveTheFocusBoxWhereTheyOverlap) {
  Start();
  const QPoint overlap(tk::ToPixels(1100), tk::ToPixels(186));
  QWidget *hit = bar.widget()->childAt(overlap);
  ASSERT_NE(hit, nullptr);
  // childAt can return a widget inside the command box rather than the box itself, hence the
  // ancestor check.
  EXPECT_TRUE(hit == bar.TextMain.widget() || bar.TextMain.widget()->isAncestorOf(hit));
}

} // namespace
