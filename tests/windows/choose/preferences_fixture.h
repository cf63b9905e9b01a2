#pragma once
// The Preferences pane on a program with its real windows, started from saved settings as
// start-up leaves them (options decoded), the pane opened with the bar's
// button and its controls clicked through the desktop.

#include "core/commands/completion.h"
#include "core/data/option_bits.h"
#include "core/data/registry.h"
#include "tests/windows/choose/launch_list_fixture.h"
#include "windows/choose/frm_choose.h"

// Where the program file stands.
inline const QString ProgramExe = QStringLiteral("C:\\Apps\\Pexolar\\Pexolar.exe");

struct SavedPreferences {
  int bits = 57;
  int font = 8;
  int group = 2;
};

class PreferencesTest : public LaunchListTest {
protected:
  PreferencesTest() { p.start.AppExePath = ProgramExe; }

  // Starts the program from the saved values, and opens the pane.
  void OpenPane(const SavedPreferences &saved = {}, int removable = 0) {
    StartFrom(saved, removable);
    Reopen();
  }
  void StartFrom(const SavedPreferences &saved, int removable = 0) {
    SettingsState &s = p.settings;
    s.OptionBits = saved.bits;
    s.OptionMainFontSize = saved.font;
    s.OptionQuickDefaultItem = saved.group;
    p.start.RunningFromRemovable = removable;
    AtStartsavedOptions(p, s.OptionBits);
    AtStartDefaultValue(p);
    Start();
  }
  void Reopen() { tk::test::Click(bar.PictureMenu[4]); }
  void ClosePane() { tk::test::Click(c().PictureHideTool); }

  void Check(int bit) { tk::test::Click(c().CheckOptionMain[bit]); }
  void ChooseFont(int size) { tk::test::Click(c().RadioOptionFontSize[(size - 8) / 2]); }
  void ChooseGroup(int group) { tk::test::Click(c().OptionQuickItem[group]); }
  void ChooseTheme(int t) { tk::test::Click(c().OptionTheme[t]); }
  void Save() { tk::test::Click(c().ImageOptionSave); }

  bool SaveOffered() { return c().ImageOptionSave.Enabled(); }
  bool Note(int n) { return c().FrameOptionSave[n].Visible(); }
  // The value of the run-at-start entry, "" when there is none.
  QString RunAtStart() {
    const auto value = fake.shell.registry.find(RunAtStartValueName);
    return value == fake.shell.registry.end() ? QString() : value->second;
  }
};
