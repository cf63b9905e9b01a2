// Preferences: the page as it opens, the choices that act on the running program at once, the
// theme choice, and a pane closed without Save.

#include "assets/frm_back.h"
#include "core/data/settings.h"
#include "tests/windows/choose/preferences_fixture.h"
#include "windows/choose/frm_choose.h"

#include <ostream>

namespace {

// Each case gives the saved values, the theme painted before opening, the removable flag, and the
// choices the page should then show.
struct OpenCase {
  const char *name;
  SavedPreferences saved;
  int theme;
  int removable;
  // The page shows:
  std::array<int, OptionBitCount> ticked;
  int fontChoice, groupChoice;
};

// PrintTo makes gtest print only the case's name.
void PrintTo(const OpenCase &c, std::ostream *os) { *os << c.name; }

class PreferencesOpening : public PreferencesTest, public testing::WithParamInterface<OpenCase> {};

TEST_P(PreferencesOpening, ShowsTheLiveValuesWithNothingWaitingForSave) {
  const OpenCase &k = GetParam();
  // The theme is created before the pane opens, so the page opens already painted.
  int t = k.theme;
  ThemeCreate(p, t);
  OpenPane(k.saved, k.removable);

  // The ticked boxes follow the bits. For example, 57 is 1+8+16+32, which ticks boxes 0, 3, 4 and
  // 5, matching {1,0,0,1,1,1}. Likewise 56 drops box 0.
  for (int bit = 0; bit < OptionBitCount; ++bit)
    EXPECT_EQ(c().CheckOptionMain[bit].Value(), k.ticked[static_cast<std::size_t>(bit)]) << bit;
  // Start With Windows is enabled only when the program is not running from a removable drive. The
  // -1 case disables it.
  EXPECT_EQ(c().CheckOptionMain[OptionBitStartWithWindows].Enabled(), k.removable == 0);
  // In every case the box for ShowAddURLAtStart is both hidden and disabled.
  EXPECT_FALSE(c().CheckOptionMain[OptionBitShowAddURLAtStart].Visible());
  EXPECT_FALSE(c().CheckOptionMain[OptionBitShowAddURLAtStart].Enabled());
  // The font choice index is (size - 8) / 2, so 8, 10 and 12 give 0, 1 and 2.
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(c().RadioOptionFontSize[i].Value(), i == k.fontChoice) << i;
  // The loop includes QuickGroupNone, so the no-group choice is checked too.
  for (int q = 0; q <= QuickGroupNone; ++q)
    EXPECT_EQ(c().OptionQuickItem[q].Value(), q == k.groupChoice) << q;
  for (int i = 0; i < ThemeCount; ++i)
    EXPECT_EQ(c().OptionTheme[i].Value(), i == k.theme) << i;
  EXPECT_EQ(bar.TextMain.FontSize(), k.saved.font);
  EXPECT_FALSE(SaveOffered());
  EXPECT_EQ(c().ImageOptionSave.Picture(), p.theme.PicMidDisabled);
  EXPECT_FALSE(Note(0));
  EXPECT_FALSE(Note(1));
  // Loading wrote the controls while start-up kept their handlers still.
  EXPECT_EQ(c().OptionBitsWork, k.saved.bits);
  EXPECT_EQ(c().OptionMainFontSizeWork, k.saved.font);
  EXPECT_EQ(c().OptionQuickDefaultItemWork, k.saved.group);
  EXPECT_EQ(c().RunAtStartChanged, 0);
  EXPECT_TRUE(fake.shell.calls.empty());
  EXPECT_TRUE(messages.shown.empty());
}

// The lambda turns each case's name into its test name.
INSTANTIATE_TEST_SUITE_P(
    Saved, PreferencesOpening,
    testing::Values(OpenCase{"FixedDefaults", {57, 8, 2}, 0, 0, {1, 0, 0, 1, 1, 1}, 0, 2},
                    OpenCase{"RemovableDefaults", {56, 10, 5}, 6, -1, {0, 0, 0, 1, 1, 1}, 1, 5},
                    OpenCase{"EveryBit", {63, 12, 0}, 3, 0, {1, 1, 1, 1, 1, 1}, 2, 0},
                    OpenCase{"NoBit", {0, 8, 4}, 1, 0, {0, 0, 0, 0, 0, 0}, 0, 4}),
    [](const testing::TestParamInfo<OpenCase> &param) { return param.param.name; });

// A hand-edited settings file with values no choice stands for still starts, and the page shows
// the choices the reader took.
TEST_F(PreferencesTest, OutOfRangeSettingsOpenOnTheNormalisedChoices) {
  p.settings.SetFilePath = "C:\\Tolvane\\Tolva Apps\\Pexolar\\Set.Tolvane";
  // The file holds values that no choice stands for. The expectations below show the page falling
  // back to font 8, theme 0 and no quick group.
  fake.fs.PutFile(p.settings.SetFilePath,
                  "10\r\n57\r\n0\r\n0\r\n\"\"\r\n-1\r\n-1\r\n-1\r\n14\r\n7\r\n9\r\n");
  // The file is read into the program's settings and theme first. Start-up then runs from what was
  // read.
  ControlDataGet(p, 0);
  int t = p.theme.ThemeIndex;
  ThemeCreate(p, t);
  StartFrom(
      {p.settings.OptionBits, p.settings.OptionMainFontSize, p.settings.OptionQuickDefaultItem});
  Reopen();

  EXPECT_TRUE(c().RadioOptionFontSize[0].Value());
  EXPECT_TRUE(c().OptionTheme[0].Value());
  EXPECT_TRUE(c().OptionQuickItem[QuickGroupNone].Value());
  EXPECT_EQ(bar.TextMain.FontSize(), 8);
  EXPECT_FALSE(SaveOffered());
  EXPECT_TRUE(messages.shown.empty());
}

TEST_F(PreferencesTest, FontSizeAndBoldOptionsRestyleTheBarsBoxesAtOnce) {
  OpenPane({57, 8, 2});
  // With bits 57, both the main box and the web box on the bar start bold.
  ASSERT_TRUE(bar.TextMain.FontBold());
  ASSERT_TRUE(bar.TextWebUrl.FontBold());

  ChooseFont(12);
  EXPECT_EQ(bar.TextMain.FontSize(), 12);
  ChooseFont(10);
  EXPECT_EQ(bar.TextMain.FontSize(), 10);

  // Clearing the main bold box unbolds the main box at once and sets the live setting. The web
  // boxes stay bold.
  Check(OptionBitMainFontBold);
  EXPECT_FALSE(bar.TextMain.FontBold());
  EXPECT_TRUE(bar.TextWebUrl.FontBold());
  EXPECT_EQ(p.settings.OptionMainFontBold, 0);
  // The web bold box is toggled twice. Both web boxes follow each click, and the main box stays
  // plain.
  Check(OptionBitWebFontBold);
  EXPECT_FALSE(bar.TextWebUrl.FontBold());
  EXPECT_FALSE(bar.TextWebName.FontBold());
  EXPECT_EQ(p.settings.OptionWebFontBold, 0);
  Check(OptionBitWebFontBold);
  EXPECT_TRUE(bar.TextWebUrl.FontBold());
  EXPECT_TRUE(bar.TextWebName.FontBold());
  EXPECT_FALSE(bar.TextMain.FontBold());
}

TEST_F(PreferencesTest, AlwaysOnTopFollowsItsBoxAtOnceAndActsWhenThePaneCloses) {
  OpenPane({57, 8, 2});
  ASSERT_FALSE(bar.TimerOnTop.Enabled()); // off while a pane is open

  // Bits 57 have Always On Top ticked, so this first click clears it. The live setting drops to 0
  // at once, and the timer stays off when the pane closes.
  Check(OptionBitAlwaysOnTop);
  EXPECT_EQ(p.settings.OptionAlwaysOnTop, 0);
  ClosePane();
  EXPECT_FALSE(bar.TimerOnTop.Enabled());

  Reopen();
  // The second click sets the live setting back to 1. Closing the pane then starts the timer.
  Check(OptionBitAlwaysOnTop);
  EXPECT_EQ(p.settings.OptionAlwaysOnTop, 1);
  ClosePane();
  EXPECT_TRUE(bar.TimerOnTop.Enabled());
  // Never saved: the stored bits are the former ones.
  EXPECT_EQ(p.settings.OptionBits, 57);
}

TEST_F(PreferencesTest, AThemeChoiceBuildsTheThemeOnceAndLeavesSaveAsItWas) {
  OpenPane({57, 8, 2});
  // The counter is reset so that only builds caused by the theme choices below are counted.
  ui.themesBuilt = 0;

  ChooseTheme(3);
  EXPECT_EQ(ui.themesBuilt, 1);
  EXPECT_EQ(p.theme.ThemeIndex, 3);
  EXPECT_EQ(c().Picture(), frmBack::ImageBack(3));
  EXPECT_FALSE(SaveOffered());
  EXPECT_EQ(c().ImageOptionSave.Picture(), p.theme.PicMidDisabled);
  // Choosing a theme with nothing waiting shows note 0 and leaves Save disabled.
  EXPECT_TRUE(Note(0)); // both notes were hidden
  EXPECT_FALSE(Note(1));

  // With a change waiting, the notes stay and Save keeps its offer in the new theme's face.
  ChooseGroup(0);
  ASSERT_TRUE(SaveOffered());
  ChooseTheme(5);
  EXPECT_EQ(ui.themesBuilt, 2);
  EXPECT_TRUE(SaveOffered());
  EXPECT_EQ(c().ImageOptionSave.Picture(), Mid(ButtonNeutral));
  EXPECT_FALSE(Note(0));
  EXPECT_TRUE(Note(1));
  EXPECT_EQ(c().OptionQuickDefaultItemWork, 0);
  EXPECT_EQ(p.settings.OptionQuickDefaultItem, 2);
  EXPECT_TRUE(messages.shown.empty());
}

TEST_F(PreferencesTest, APaneClosedWithoutSaveKeepsItsChangesAndHidesOnlyNoteZero) {
  OpenPane({57, 8, 2});
  // Note 0 from the theme choice does not come back once the pane is closed and reopened.
  ChooseTheme(2); // shows note 0
  ClosePane();
  Reopen();
  EXPECT_FALSE(Note(0));
  EXPECT_FALSE(Note(1));

  // A font change survives a close without Save. On reopening, Save is offered, note 1 shows, and
  // radio 2 (for 12) is chosen. The stored size stays 8 until Save stores 12.
  ChooseFont(12);
  ClosePane();
  Reopen();
  EXPECT_TRUE(SaveOffered());
  EXPECT_TRUE(Note(1));
  EXPECT_TRUE(c().RadioOptionFontSize[2].Value());
  EXPECT_EQ(c().OptionMainFontSizeWork, 12);
  EXPECT_EQ(p.settings.OptionMainFontSize, 8);
  Save();
  EXPECT_EQ(p.settings.OptionMainFontSize, 12);
}

} // namespace
