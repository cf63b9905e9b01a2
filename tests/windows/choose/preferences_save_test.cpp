// Preferences: which changes offer Save, what the two notes say, what Save stores and how it
// brings the run-at-start entry in line with Start With Windows.

#include "tests/windows/choose/preferences_fixture.h"
#include "windows/choose/frm_choose.h"

#include <optional>
#include <ostream>
#include <vector>

namespace {

struct Action {
  enum Kind { Box, Font, Group, Theme, SaveButton } kind;
  int value = 0;
};
Action Box(int bit) { return {Action::Box, bit}; }
Action Font(int size) { return {Action::Font, size}; }
Action Group(int group) { return {Action::Group, group}; }
Action Theme(int t) { return {Action::Theme, t}; }
const Action SavePress{Action::SaveButton};

struct SaveCase {
  const char *name;
  SavedPreferences saved;
  int removable;
  std::optional<QString> entryBefore; // the run-at-start entry, nullopt: none
  std::vector<Action> actions;
  // Then:
  bool offered;
  bool note0, note1;
  SavedPreferences work;
  SavedPreferences savedAfter;
  int runAtStartChanged;
  std::vector<QString> registryOps;
  QString entryAfter; // "" none
};

void PrintTo(const SaveCase &c, std::ostream *os) { *os << c.name; }

const QString OldExe = QStringLiteral("C:\\Old\\Pexolar.exe");

class PreferencesSave : public PreferencesTest, public testing::WithParamInterface<SaveCase> {};

TEST_P(PreferencesSave, OffersSaveByTheWorkingCopiesAndStoresThem) {
  const SaveCase &k = GetParam();
  List(GroupProgram, "Calc", "C:\\Tools\\calc.exe");
  if (k.entryBefore)
    fake.shell.registry[RunAtStartValueName] = *k.entryBefore;
  OpenPane(k.saved, k.removable);
  ASSERT_TRUE(c().PictureTool.Visible());
  fake.shell.calls.clear();

  for (const Action &a : k.actions) {
    switch (a.kind) {
    case Action::Box:
      Check(a.value);
      break;
    case Action::Font:
      ChooseFont(a.value);
      break;
    case Action::Group:
      ChooseGroup(a.value);
      break;
    case Action::Theme:
      ChooseTheme(a.value);
      break;
    case Action::SaveButton:
      ASSERT_TRUE(SaveOffered());
      Save();
      break;
    }
  }

  EXPECT_EQ(SaveOffered(), k.offered);
  EXPECT_EQ(c().ImageOptionSave.Picture(), k.offered ? Mid(ButtonNeutral) : p.theme.PicMidDisabled);
  EXPECT_EQ(Note(0), k.note0);
  EXPECT_EQ(Note(1), k.note1);
  const PreferencesPage &work = c();
  EXPECT_EQ(work.OptionBitsWork, k.work.bits);
  EXPECT_EQ(work.OptionMainFontSizeWork, k.work.font);
  EXPECT_EQ(work.OptionQuickDefaultItemWork, k.work.group);
  const SettingsState &s = p.settings;
  EXPECT_EQ(s.OptionBits, k.savedAfter.bits);
  EXPECT_EQ(s.OptionMainFontSize, k.savedAfter.font);
  EXPECT_EQ(s.OptionQuickDefaultItem, k.savedAfter.group);
  EXPECT_EQ(c().RunAtStartChanged, k.runAtStartChanged);
  std::vector<QString> ops;
  for (const platform::fake::Call &call : fake.shell.calls)
    ops.push_back(call.op);
  EXPECT_EQ(ops, k.registryOps);
  EXPECT_EQ(RunAtStart(), k.entryAfter);
  EXPECT_TRUE(messages.shown.empty());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Rows, PreferencesSave,
    testing::Values(
        // name, saved values, removable, entry before, actions;
        //   Save offered, note 0, note 1, working copies, saved values, RunAtStartChanged,
        //   registry operations, entry after
        // Changes whose sums cancel are still changes.
        SaveCase{"FontUpThenGroupDownCancelInTheSum", {57, 8, 2}, 0, ProgramExe, {Font(10), Group(0)},
                 true, false, true, {57, 10, 0}, {57, 8, 2}, 0, {}, ProgramExe},
        SaveCase{"StartMinimizedThenFontDownCancelInTheSum", {57, 12, 2}, 0, ProgramExe, {Box(2), Font(8)},
                 true, false, true, {61, 8, 2}, {57, 12, 2}, 0, {}, ProgramExe},
        // Back to every saved value: nothing waits for Save.
        SaveCase{"BoxTickedAndCleared", {57, 8, 2}, 0, ProgramExe, {Box(5), Box(5)},
                 false, true, false, {57, 8, 2}, {57, 8, 2}, 0, {}, ProgramExe},
        SaveCase{"FontThereAndBack", {57, 10, 2}, 0, ProgramExe, {Font(12), Font(10)},
                 false, true, false, {57, 10, 2}, {57, 10, 2}, 0, {}, ProgramExe},
        SaveCase{"GroupThereAndBack", {57, 8, 5}, 0, ProgramExe, {Group(3), Group(5)},
                 false, true, false, {57, 8, 5}, {57, 8, 5}, 0, {}, ProgramExe},
        // A theme alone offers nothing and shows that nothing waits.
        SaveCase{"ThemeAlone", {57, 8, 2}, 0, ProgramExe, {Theme(4)},
                 false, true, false, {57, 8, 2}, {57, 8, 2}, 0, {}, ProgramExe},
        SaveCase{"SaveStoresEveryWorkingCopy", {57, 8, 2}, 0, ProgramExe, {Font(12), Group(4), Box(4), SavePress},
                 false, false, false, {41, 12, 4}, {41, 12, 4}, 0, {}, ProgramExe},
        SaveCase{"StartWithWindowsClearedAndSaved", {57, 8, 2}, 0, ProgramExe, {Box(0), SavePress},
                 false, false, false, {56, 8, 2}, {56, 8, 2}, 0, {"RegRead", "RegDelete"}, ""},
        SaveCase{"StartWithWindowsTickedAndSaved", {56, 8, 2}, 0, std::nullopt, {Box(0), SavePress},
                 false, false, false, {57, 8, 2}, {57, 8, 2}, 0, {"RegRead", "RegWrite"}, ProgramExe},
        // Clicked there and back: the flag stays raised until Save, which finds the entry right.
        SaveCase{"StartWithWindowsThereAndBack", {57, 8, 2}, 0, ProgramExe, {Box(0), Box(0)},
                 false, true, false, {57, 8, 2}, {57, 8, 2}, -1, {}, ProgramExe},
        SaveCase{"StartWithWindowsThereAndBackThenSaved", {57, 8, 2}, 0, ProgramExe, {Box(0), Box(0), Font(10), SavePress},
                 false, false, false, {57, 10, 2}, {57, 10, 2}, 0, {"RegRead"}, ProgramExe},
        // The program moved since the entry was written.
        SaveCase{"EntryOfAMovedProgram", {57, 8, 2}, 0, OldExe, {Box(0), Box(0), Font(10), SavePress},
                 false, false, false, {57, 10, 2}, {57, 10, 2}, 0, {"RegRead", "RegDelete", "RegWrite"}, ProgramExe},
        // On a removable drive the box takes no click and Save never touches the entry.
        SaveCase{"RemovableDrive", {56, 8, 2}, -1, OldExe, {Box(0), Font(10), SavePress},
                 false, false, false, {56, 10, 2}, {56, 10, 2}, 0, {}, OldExe}),
    [](const testing::TestParamInfo<SaveCase> &param) { return param.param.name; });
// clang-format on

struct CloseCase {
  bool anyItems;
  bool quickShown;
};

void PrintTo(const CloseCase &c, std::ostream *os) {
  *os << (c.anyItems ? "items" : "no items") << (c.quickShown ? ", QuickLauncher shown" : "");
}

class PreferencesSaveCloses : public PreferencesTest,
                              public testing::WithParamInterface<CloseCase> {};

TEST_P(PreferencesSaveCloses, ClosesThePaneAndSetsTheQuickLauncherButtonByTheLists) {
  const CloseCase &k = GetParam();
  if (k.anyItems)
    List(GroupEmail, "Ann", "ann@example.org");
  StartFrom({57, 8, 2}); // Always On Top
  if (k.quickShown)
    tk::test::Click(bar.PictureShowQuick);
  Reopen();
  ChooseFont(10);
  Save();

  EXPECT_FALSE(c().Visible());
  EXPECT_EQ(p.windows.OpenPaneIndex, -1);
  EXPECT_TRUE(bar.TimerOnTop.Enabled());
  EXPECT_EQ(bar.PictureShowQuick.Enabled(), k.anyItems);
  EXPECT_EQ(bar.PictureShowQuick.Picture(), !k.anyItems    ? p.theme.PicSmallDisabled
                                            : k.quickShown ? p.theme.PicToggleOn
                                                           : p.theme.PicToggleOff);
  // Opened again: nothing waits for Save, so no note shows.
  Reopen();
  EXPECT_FALSE(SaveOffered());
  EXPECT_FALSE(Note(0));
  EXPECT_FALSE(Note(1));
}

INSTANTIATE_TEST_SUITE_P(Lists, PreferencesSaveCloses,
                         testing::Values(CloseCase{true, false}, CloseCase{true, true},
                                         CloseCase{false, false}));

// The theme chosen and the preferences saved are on disk at once, each in Set.Tolvane: a kill
// after either loses neither.
TEST_F(PreferencesTest, AThemeChosenAndAPreferencesSaveAreWrittenAtOnce) {
  const QString setFile = QStringLiteral("C:\\Data\\Set.Tolvane");
  fake.fs.PutFolder(QStringLiteral("C:\\Data"));
  p.settings.SetFilePath = setFile;
  OpenPane();
  const auto field = [&](int line) {
    return fake.fs.Text(setFile).split(QStringLiteral("\r\n")).value(line);
  };

  ChooseTheme(3);
  EXPECT_EQ(field(10), "3");
  Check(OptionBitAlwaysOnTop);
  EXPECT_EQ(field(1), "57");
  Save();
  EXPECT_EQ(field(1), "25");
  EXPECT_EQ(fake.fs.PathsOf("WriteFile"), (std::vector<QString>{setFile, setFile}));
}

} // namespace
