#include "tests/e2e/bar_session.h"
#include "tests/platform/desktop_entry_reader.h"

namespace e2e {
namespace {

// Controls in twips from the pane window's top-left corner: the Preferences panel lies at 120.
constexpr int PanelLeft = 120, PanelTop = 120;
constexpr int StartWithWindowsLeft = PanelLeft + 120, StartWithWindowsTop = PanelTop + 600;
constexpr int CheckWidth = 2892, ChoiceHeight = 255;
// The font size 12 choice in its frame at 120, 3120; the theme choices in theirs at 2640, 5040.
constexpr int Font12Left = PanelLeft + 120 + 2160, Font12Top = PanelTop + 3120 + 240;
constexpr int FontChoiceWidth = 720;
constexpr int ThemeLeft = PanelLeft + 2640 + 240, ThemeFirstTop = PanelTop + 5040 + 360;
constexpr int ThemeChoiceWidth = 1020;
constexpr int SaveLeft = PanelLeft + 4800, SaveTop = PanelTop + 8160, SaveSize = 168;
// The bar's Preferences button PictureMenu(4), inside PictureBackMain at 600.
constexpr int PreferencesButtonLeft = 600 + 3480, PreferencesButtonTop = 30, BarButtonSize = 235;

bool IsPreferences(const Window &w) { return w.name == QLatin1String("Preferences"); }

class Preferences : public BarTest {
protected:
  Window OpenPane(Pexolar &run, const Window &bar) {
    desktop().ClickControl(bar, PreferencesButtonLeft, PreferencesButtonTop, BarButtonSize,
                           BarButtonSize);
    const std::optional<Window> pane = run.WaitForWindow(IsPreferences);
    if (!pane)
      ADD_FAILURE() << "the Preferences pane did not open; the program said:\n"
                    << run.Output().toStdString();
    return pane.value_or(Window{});
  }

  void ClickStartWithWindows(const Window &pane) {
    desktop().ClickControl(pane, StartWithWindowsLeft, StartWithWindowsTop, CheckWidth,
                           ChoiceHeight);
  }

  // Save closes the pane.
  void Save(Pexolar &run, const Window &pane) {
    desktop().ClickControl(pane, SaveLeft, SaveTop, SaveSize, SaveSize);
    EXPECT_TRUE(run.WaitForNoWindow(IsPreferences)) << run.Output().toStdString();
  }

  QStringList SettingsLines() {
    return QString::fromUtf8(ReadFile(FixedDataFolder() + "/Set.Tolvane").value_or(""))
        .split(QStringLiteral("\r\n"));
  }
};

TEST_F(Preferences, SavedChoicesReachTheSettingsFileAndStartWithWindowsTheAutostartEntry) {
  const auto [run, bar] = StartToBar();
  ASSERT_TRUE(ReadFile(AutostartEntry()).has_value()); // on by default on a fixed drive

  const Window pane = OpenPane(*run, bar);
  desktop().ClickControl(pane, Font12Left, Font12Top, FontChoiceWidth, ChoiceHeight);
  constexpr int theme = 3; // "Color 4"
  desktop().ClickControl(pane, ThemeLeft, ThemeFirstTop + 360 * theme, ThemeChoiceWidth,
                         ChoiceHeight);
  ClickStartWithWindows(pane);
  Save(*run, pane);
  EXPECT_FALSE(ReadFile(AutostartEntry()).has_value());
  ExitByButton(*run);

  const QStringList saved = SettingsLines();
  ASSERT_GE(saved.size(), 11) << saved.join('|').toStdString();
  EXPECT_EQ(saved[1], "56"); // Start With Windows cleared
  EXPECT_EQ(saved[8], "12"); // the font size
  EXPECT_EQ(saved[9], "2");  // the QuickLauncher group as it was
  EXPECT_EQ(saved[10], "3"); // the theme
  EXPECT_FALSE(ReadFile(AutostartEntry()).has_value());

  // The next start shows what was saved; ticking the box and saving writes the entry again.
  const QString exe = DriveC() + "/Apps/Pexolar/Pexolar.exe";
  Pexolar &second = Start(exe);
  const Window again = OpenPane(second, second.MainBar());
  ClickStartWithWindows(again);
  Save(second, again);
  ExitByButton(second);

  EXPECT_EQ(SettingsLines().value(1), "57");
  const QMap<QString, QString> entry = ReadDesktopEntry(AutostartEntry());
  EXPECT_EQ(entry.value("Exec"), "\"" + exe + "\"");
}

} // namespace
} // namespace e2e
