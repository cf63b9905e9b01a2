// What a run of the program leaves in its data tree, byte for byte: the settings, the counts and
// the lists written at exit, with the folder the Add Item / Open pane remembers, whichever of the
// windows the run opened. Each run starts a registered copy straight to its bar.

#include "tests/e2e/bar_session.h"
#include "tests/e2e/saved_data.h"
#include "tests/support/qt_printers.h"

#include <QDir>

#include <functional>
#include <map>

namespace e2e {
namespace {

// Files below the drive's "Tolvane" folder, by relative path.
using Files = std::map<QString, QByteArray>;

// The data folders below "Tolvane": the family's, the travelling one and the per-computer one.
const QString Family = QStringLiteral("Brenmoor/");
const QString Travelling = QStringLiteral("Tolva Apps/Pexolar/");
const QString FixedComputer = Travelling;
const QString RemovableComputer = ProgramRoot::ComputerName() + QStringLiteral("/Pexolar/");

// The bar's buttons, in twips inside PictureBackMain, which starts at 600.
constexpr int BarButtonTop = 30, BarButtonSize = 235;
constexpr int AddItemLeft = 600 + 2040, PreferencesLeft = 600 + 3480;
constexpr int ShowQuickLeft = 600 + 4615, ShowQuickTop = 90, ShowQuickSize = 120;
// The Preferences panel lies at 120 in the pane window: the QuickLauncher's default groups in
// their frame at 120, 5040, the theme choices in theirs at 2640, 5040, Save at 4800, 8160.
constexpr int QuickChoiceLeft = 120 + 120 + 240, QuickChoiceFirstTop = 120 + 5040 + 360;
constexpr int QuickChoiceWidth = 1920;
constexpr int ThemeLeft = 120 + 2640 + 240, ThemeFirstTop = 120 + 5040 + 360;
constexpr int ThemeChoiceWidth = 1020, ChoiceHeight = 255, ChoiceStep = 360;
constexpr int SaveLeft = 120 + 4800, SaveTop = 120 + 8160, RoundSize = 168;

// Set.Tolvane of the fields the runs vary; the bar stands at 2400, 1200 twips, where the web pane
// opens without moving it.
QByteArray RunSetFile(SetFields fields) {
  fields.topTwips = 2400;
  fields.leftTwips = 1200;
  return SetFile(fields);
}

class ExitFiles;

// One run: where the copy stands, its data tree before the start, what the user does, and the
// files the exit writes (every other file of the tree stays as it was).
struct ExitRun {
  const char *name;
  bool removable;
  Files before;
  std::function<void(ExitFiles &, Pexolar &, const Window &bar)> actions;
  Files written;
};

void PrintTo(const ExitRun &run, std::ostream *out) { *out << run.name; }

class ExitFiles : public BarTest, public testing::WithParamInterface<ExitRun> {
public:
  using BarTest::AddWebPage;

  void ClickBar(const Window &bar, int left) {
    desktop().ClickControl(bar, left, BarButtonTop, BarButtonSize, BarButtonSize);
  }

  Window Expect(Pexolar &run, const QString &title) {
    const std::optional<Window> window =
        run.WaitForWindow([&](const Window &w) { return w.name == title; });
    if (!window)
      ADD_FAILURE() << qPrintable(title) << " did not show; the program said:\n"
                    << run.Output().toStdString();
    return window.value_or(Window{});
  }

  void ExpectGone(Pexolar &run, const QString &title) {
    EXPECT_TRUE(run.WaitForNoWindow([&](const Window &w) { return w.name == title; }))
        << qPrintable(title) << " still shows";
  }

  // Opens the Add Item pane and closes it by its button on the bar.
  void OpenAndCloseAddItem(Pexolar &run, const Window &bar) {
    ClickBar(bar, AddItemLeft);
    Expect(run, QStringLiteral("Add Item"));
    ClickBar(bar, AddItemLeft);
    ExpectGone(run, QStringLiteral("Add Item"));
  }

  // In Preferences: a theme (0-6), the QuickLauncher's default group (0-5), then Save.
  void SavePreferences(Pexolar &run, const Window &bar, int theme, int quickGroup) {
    ClickBar(bar, PreferencesLeft);
    const Window pane = Expect(run, QStringLiteral("Preferences"));
    desktop().ClickControl(pane, ThemeLeft, ThemeFirstTop + ChoiceStep * theme, ThemeChoiceWidth,
                           ChoiceHeight);
    desktop().ClickControl(pane, QuickChoiceLeft, QuickChoiceFirstTop + ChoiceStep * quickGroup,
                           QuickChoiceWidth, ChoiceHeight);
    desktop().ClickControl(pane, SaveLeft, SaveTop, RoundSize, RoundSize);
    ExpectGone(run, QStringLiteral("Preferences"));
  }

  // Shows the QuickLauncher from the bar and hides it again.
  void ShowAndHideQuickLauncher(Pexolar &run, const Window &bar) {
    desktop().ClickControl(bar, ShowQuickLeft, ShowQuickTop, ShowQuickSize, ShowQuickSize);
    Expect(run, QStringLiteral("QuickLaunch"));
    desktop().ClickControl(bar, ShowQuickLeft, ShowQuickTop, ShowQuickSize, ShowQuickSize);
    ExpectGone(run, QStringLiteral("QuickLaunch"));
  }

  // The host folder of the copy's drive.
  QString DriveFolder(bool removable) const {
    return removable ? Root() + QStringLiteral("/stick") : DriveC();
  }
};

// A registered copy at C:\Apps\Pexolar\ or, on a removable drive, E:\Tools\Pexolar\ (where the
// family list names its drive "#"); the Email and Web URL lists empty unless the files say more.
Files Registered(bool removable, Files files) {
  files[Family + "Brenmoor.Tolvane"] = RegisteredFamilyFile("Ada");
  files[Family + "Guru.Tolvane"] =
      RegisteredGuruFile(removable ? "#:\\Tools\\Pexolar\\" : "C:\\Apps\\Pexolar\\");
  files.try_emplace(Travelling + "COMData.Tolvane", CountsFile(-1, -1));
  return files;
}

const QByteArray ToolsProgram = R"("Tool","C:\Apps\Tool.exe")";
const QByteArray AppsFolder = R"("Apps","C:\Apps")";
const QByteArray StickProgram = R"("Stick","#:\Tools\Stick.exe")";
const QByteArray MailRecord = R"("Bob","bob@example.org")";

const ExitRun Runs[] = {
    {"ARememberedFolderDeletedSinceIsSavedAsItsNearestParentWithNoPaneOpened",
     false,
     Registered(false,
                {{FixedComputer + "Set.Tolvane", RunSetFile({.browseFolder = "C:\\Apps\\Gone"})}}),
     nullptr,
     {{FixedComputer + "Set.Tolvane", RunSetFile({.browseFolder = "C:\\Apps"})}}},

    {"ARememberedFolderSpelledOtherwiseIsSavedAsTheListsSpellItAfterTheAddItemPaneOpened",
     false,
     Registered(false,
                {{FixedComputer + "Set.Tolvane", RunSetFile({.browseFolder = "c:\\apps\\"})}}),
     [](ExitFiles &t, Pexolar &run, const Window &bar) { t.OpenAndCloseAddItem(run, bar); },
     {{FixedComputer + "Set.Tolvane", RunSetFile({.browseFolder = "C:\\apps"})}}},

    {"AnAddressAddedBeforeAnyPaneOpenedJoinsTheListsReadAtStart",
     false,
     Registered(false, {{FixedComputer + "Set.Tolvane", RunSetFile({.lastIndexProg = 0})},
                        {FixedComputer + "ListProg.Tolvane", CrLfLines({ToolsProgram})}}),
     [](ExitFiles &t, Pexolar &, const Window &bar) {
       EXPECT_TRUE(t.AddWebPage(bar, "https://example.org/docs", "Docs"));
     },
     {{Travelling + "ListWeb.Tolvane", CrLfLines({R"("Docs","https://example.org/docs")"})},
      {Travelling + "COMData.Tolvane", CountsFile(-1, 0)}}},

    {"AThemeAndADefaultGroupSavedInPreferencesThenTheQuickLauncherShown",
     false,
     Registered(false, {{FixedComputer + "Set.Tolvane", RunSetFile({.lastIndexFold = 0})},
                        {FixedComputer + "ListFold.Tolvane", CrLfLines({AppsFolder})}}),
     [](ExitFiles &t, Pexolar &run, const Window &bar) {
       t.SavePreferences(run, bar, 4, 1); // "Color 5", "Directory"
       t.ShowAndHideQuickLauncher(run, bar);
     },
     {{FixedComputer + "Set.Tolvane",
       RunSetFile({.lastIndexFold = 0, .quickGroup = 1, .theme = 4})}}},

    {"OnARemovableDriveItsOwnListsAndTheOthersAreKeptWhileAnAddressIsAdded",
     true,
     Registered(true, {{RemovableComputer + "Set.Tolvane", RunSetFile({.optionBits = 56})},
                       {Travelling + "USBData.Tolvane", CrLfLines({"3", "-1", "-1", "0"})},
                       {Travelling + "ListUSBProg.Tolvane", CrLfLines({StickProgram})},
                       {Travelling + "COMData.Tolvane", CountsFile(0, -1)},
                       {Travelling + "ListMail.Tolvane", CrLfLines({MailRecord})}}),
     [](ExitFiles &t, Pexolar &run, const Window &bar) {
       t.ShowAndHideQuickLauncher(run, bar);
       EXPECT_TRUE(t.AddWebPage(bar, "https://example.org/", "Home"));
     },
     {{Travelling + "ListWeb.Tolvane", CrLfLines({R"("Home","https://example.org/")"})},
      {Travelling + "COMData.Tolvane", CountsFile(0, 0)}}},
};

TEST_P(ExitFiles, TheTreeHoldsExactlyWhatTheRunWrote) {
  const ExitRun &r = GetParam();
  const QString drive = DriveFolder(r.removable);
  QString exe;
  if (r.removable) {
    AddDrive('e', QStringLiteral("removable"), drive);
    exe = PlaceProgram(drive + QStringLiteral("/Tools/Pexolar"));
    WriteFile(drive + QStringLiteral("/Tools/Stick.exe"), "#!/bin/sh\n");
  } else {
    exe = PlaceProgram(drive + QStringLiteral("/Apps/Pexolar"));
  }
  WriteFile(DriveC() + QStringLiteral("/Apps/Tool.exe"), "#!/bin/sh\n");
  const QString tree = drive + QStringLiteral("/Tolvane/");
  for (const auto &[path, content] : r.before) {
    WriteFile(tree + path, content);
  }

  Pexolar &run = Start(exe);
  const Window bar = run.MainBar();
  if (r.actions) {
    r.actions(*this, run, bar);
  }
  ExitByButton(run);

  Files expected = r.before;
  // The single-instance lock lives with the data: an empty file.
  expected[Travelling + "Pexolar.lock"] = QByteArray();
  for (const auto &[path, content] : r.written) {
    expected[path] = content;
  }
  Files left;
  for (const auto &[path, state] : Snapshot(tree)) {
    left[path] = state.content;
  }
  EXPECT_EQ(left, expected);
}

INSTANTIATE_TEST_SUITE_P(Runs, ExitFiles, testing::ValuesIn(Runs),
                         [](const testing::TestParamInfo<ExitRun> &run) {
                           return std::string(run.param.name);
                         });

} // namespace
} // namespace e2e
