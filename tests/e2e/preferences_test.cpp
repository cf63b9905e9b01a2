#include "tests/e2e/bar_session.h"
#include "tests/e2e/screen_pixels.h"
#include "tests/platform/desktop_entry_reader.h"

#include <csignal>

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

// The flat strip at the bar's right end, which shows the theme's colour alone.
QRect BarEnd(const Window &bar) {
  const QRect &g = bar.geometry;
  return QRect(g.right() - 8, g.top() + 4, 6, g.height() - 8);
}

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

// A theme chosen and the Preferences saved, then the program killed: the next start shows the
// theme, and keeps the saved choices.
TEST_F(Preferences, ASavedThemeIsShownAtTheNextStartAfterTheProgramIsKilled) {
  const QString exe = PlaceRegisteredCopy();
  Pexolar &run = Start(exe);
  const Window bar = run.MainBar();
  const std::optional<QImage> before = ScreenPicture(desktop().Display(), BarEnd(bar));
  const Window pane = OpenPane(run, bar);
  constexpr int theme = 5; // "Color 6"
  desktop().ClickControl(pane, ThemeLeft, ThemeFirstTop + 360 * theme, ThemeChoiceWidth,
                         ChoiceHeight);
  desktop().ClickControl(pane, Font12Left, Font12Top, FontChoiceWidth, ChoiceHeight);
  Save(run, pane);
  std::optional<QImage> chosen;
  EXPECT_TRUE(WaitUntil(
      [&] {
        chosen = ScreenPicture(desktop().Display(), BarEnd(bar));
        return chosen && chosen != before;
      },
      5000))
      << "the theme did not show";
  EXPECT_TRUE(WaitUntil([&] { return SettingsLines().value(8) == "12"; }, 5000))
      << "the preferences are not on disk";
  ::kill(static_cast<pid_t>(run.Pid()), SIGKILL);
  ASSERT_TRUE(WaitUntil([&] { return !run.Running(); }, ExitTimeoutMs));
  EXPECT_EQ(SettingsLines().value(10), "5");

  Pexolar &next = Start(exe);
  const Window again = next.MainBar();
  std::optional<QImage> shown;
  EXPECT_TRUE(WaitUntil(
      [&] {
        shown = ScreenPicture(desktop().Display(), BarEnd(again));
        return shown && shown == chosen;
      },
      5000))
      << "the next start does not show the theme";
  ExitByButton(next);
  EXPECT_EQ(SettingsLines().value(8), "12");
  EXPECT_EQ(SettingsLines().value(10), "5");
}

} // namespace
} // namespace e2e
