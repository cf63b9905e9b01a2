/*
 * Builds the Preferences page and keeps working copies of the option bits, the main font size and
 * the quick default item. Clicks change the working copies, and some take effect on the main
 * window at once. ShowSaveState enables Save only while a copy differs from the settings, and Save
 * copies them into the settings, stores them and closes the panes. A theme choice is applied and
 * stored at once, without Save. Two notes share one place on the page: note 0 says the settings
 * are already saved, and note 1 asks for Save.
 */
#include "windows/choose/preferences_page.h"

#include "core/data/option_bits.h"
#include "core/data/run_at_start.h"
#include "core/data/save_changes.h"
#include "core/data/settings.h"
#include "core/program.h"
#include "core/theme/theme_model.h"
#include "windows/choose/button_faces.h"
#include "windows/program_windows.h"

#include <numeric>

namespace {

// Side of the square hide and Save buttons, and height of every check box and option choice.
constexpr int ButtonSize = 168;
constexpr int ChoiceHeight = 255;
// Font choice c stands for size 8 + 2c, so the three choices are 8, 10 and 12.
constexpr int FirstFontSize = 8;
// Set when the page is built; the page's painting later gives the note text the accent colour and
// the line the text colour.
constexpr tk::Color DesignedBlue = tk::RGB(0, 0, 255);
constexpr tk::Color DesignedRed = tk::RGB(255, 0, 0);

// bit is both the option's bit number and the box's index in CheckOptionMain, so a click handler
// gets the bit directly.
struct CheckRow {
  int bit;
  int top;
  const char *caption;
};
// Top to bottom; the blanks are the captions' own.
constexpr CheckRow CheckRows[] = {
    {OptionBitStartWithWindows, 600, "  Start With Windows"},
    {OptionBitAlwaysOnTop, 960, "  Always On Top"},
    {OptionBitStartMinimized, 1320, "Start Minimized On Screen"},
    {OptionBitMainFontBold, 1680, "Main Text Box Font Bold"},
    {OptionBitWebFontBold, 2040, "Add URL Text Box Font Bold"},
    {OptionBitShowAddURLAtStart, 2400, "  Show Add URL Box At Start"},
};

const char *const NoteTexts[] = {
    "These setting have already been saved or will be saved while Pexolar exits.",
    "Must press \"Save\" button to save Preferences.."};

const char *const QuickCaptions[] = {"File", "Directory", "Program", "Email", "Web URL", "None"};

} // namespace

// Each working copy starts equal to its saved setting, so ShowSaveState offers nothing until a
// click changes one.
PreferencesPage::PreferencesPage(tk::Form &window, Program &p, ProgramWindows &windows)
    : PictureTool(window, 120, 120, 5160, 8412), LabelPref(PictureTool, 2040, 120, 1560, 252),
      PictureHideTool(PictureTool, 4800, 120, ButtonSize, ButtonSize),
      FrameFont(PictureTool, 120, 3120, 3132, 612), FrameQuick(PictureTool, 120, 5040, 2412, 2892),
      FrameTheme(PictureTool, 2640, 5040, 2412, 2892),
      LineNoUse1(PictureTool, 120, 8040, 5040, 8040),
      LabelSavePref(PictureTool, 2280, 8160, 2460, 252),
      ImageOptionSave(PictureTool, 4800, 8160, ButtonSize, ButtonSize),
      OptionBitsWork(p.settings.OptionBits), OptionMainFontSizeWork(p.settings.OptionMainFontSize),
      OptionQuickDefaultItemWork(p.settings.OptionQuickDefaultItem), p_(p), w_(windows) {
  LabelPref.setCaption(QStringLiteral("Preferences"));
  LabelPref.setBackStyle(0);
  PictureHideTool.setBorderStyle(0);
  WireStarXFaces(PictureHideTool, p_);
  PictureHideTool.Click = [this] { PictureHideTool_Click(); };

  for (const CheckRow &row : CheckRows) {
    tk::CheckBox &box =
        CheckOptionMain.Load(row.bit, PictureTool, 120, row.top, 2892, ChoiceHeight);
    box.setCaption(QString::fromLatin1(row.caption));
    box.Click = [this, bit = row.bit] { CheckOptionMain_Click(bit); };
  }
  // Bit 1 is only ever read from the settings file.
  CheckOptionMain[OptionBitShowAddURLAtStart].setVisible(false);
  CheckOptionMain[OptionBitShowAddURLAtStart].setEnabled(false);

  // Both notes are loaded at the same place, so ShowNotes decides which, if either, is seen.
  for (int note = 0; note < 2; ++note) {
    tk::Frame &frame = FrameOptionSave.Load(note, PictureTool, 3240, 480, 1812, 1332);
    frame.setVisible(false);
    tk::Label &text = LabelOptionSave.Load(note, frame, 120, 120, 1692, 1092);
    text.setCaption(QString::fromLatin1(NoteTexts[note]));
    text.setBackStyle(0);
  }
  LabelOptionSave[1].setForeColor(DesignedBlue);

  FrameFont.setCaption(QStringLiteral("Main Text Box Font Size"));
  for (int c = 0; c < 3; ++c)
    MakeChoice(RadioOptionFontSize, c, FrameFont, 240 + 960 * c, 240, 720,
               QString::number(FirstFontSize + 2 * c), &PreferencesPage::RadioOptionFontSize_Click);

  FrameQuick.setCaption(QStringLiteral("Quick Default Item:"));
  // Choices before None are spaced 360 apart starting at 360; None has its own top at 2520, below
  // a gap.
  for (int q = 0; q <= QuickGroupNone; ++q)
    MakeChoice(OptionQuickItem, q, FrameQuick, 240, q == QuickGroupNone ? 2520 : 360 + 360 * q,
               1920, QString::fromLatin1(QuickCaptions[q]),
               &PreferencesPage::OptionQuickItem_Click);

  FrameTheme.setCaption(QStringLiteral("Interface Color"));
  // Theme t's option and its swatch share one row, at 360 + 360t.
  for (int t = 0; t < ThemeCount; ++t) {
    MakeChoice(OptionTheme, t, FrameTheme, 240, 360 + 360 * t, 1020,
               QStringLiteral("Color ") + QString::number(t + 1),
               &PreferencesPage::OptionTheme_Click);
    // Outlined, so that the swatch of the theme shown stands out from its own ground.
    LabelColor.Load(t, FrameTheme, 1320, 360 + 360 * t, 972, 252).setBorderStyle(1);
  }

  LineNoUse1.setBorderColor(DesignedRed);
  LabelSavePref.setCaption(QStringLiteral("Preferences - Save"));
  LabelSavePref.setAlignment(tk::vbRightJustify);
  LabelSavePref.setBackStyle(0);
  WireRoundFaces(ImageOptionSave, p_, ButtonNeutral);
  ImageOptionSave.Click = [this] { ImageOptionSave_Click(); };
}

// The choice's index is captured, so the handler learns which choice was clicked.
void PreferencesPage::MakeChoice(tk::ControlArray<tk::OptionButton> &choices, int index,
                                 tk::Frame &frame, int left, int top, int width,
                                 const QString &caption, void (PreferencesPage::*click)(int)) {
  tk::OptionButton &choice = choices.Load(index, frame, left, top, width, ChoiceHeight);
  choice.setCaption(caption);
  choice.Click = [this, index, click] { (this->*click)(index); };
}

void PreferencesPage::PreferencesInitPane() {
  SettingsState &s = p_.settings;
  // On a removable drive the start-with-Windows box stays disabled, matching Save, which never
  // registers from there.
  CheckOptionMain[OptionBitStartWithWindows].setEnabled(p_.start.RunningFromRemovable == 0);
  // The settings reader keeps every stored value among the choices; the ranges only guard values
  // no settings were read into.
  OptionTheme[ThemeInRange(p_.theme.ThemeIndex)].setValue(true);
  // ForEach passes each box's index, which is its bit, so each box reads its own option.
  CheckOptionMain.ForEach([&s](int bit, tk::CheckBox &box) {
    box.setValue(OptionOfBit(s, bit) == 1 ? tk::vbChecked : tk::vbUnchecked);
  });
  OptionQuickItem[QuickGroupInRange(s.OptionQuickDefaultItem)].setValue(true);
  // The working copy of the size is the saved one until the window has loaded.
  const int size = MainFontSizeInRange(s.OptionMainFontSize);
  // For example, size 12 selects choice (12 - 8) / 2 = 2.
  RadioOptionFontSize[(size - FirstFontSize) / 2].setValue(true);
  // The page opens with nothing to save, so Save starts disabled and note 1 hidden; note 0 is left
  // to PreferencesPrepare.
  ImageOptionSave.setEnabled(false);
  ImageOptionSave.setPicture(p_.theme.PicMidDisabled);
  FrameOptionSave[1].setVisible(false);
}

void PreferencesPage::PreferencesPrepare() { FrameOptionSave[0].setVisible(false); }

void PreferencesPage::CheckOptionMain_Click(int Index) {
  // While ChangeByCode is nonzero the handler ignores the event, so a value set then changes no
  // setting.
  if (p_.windows.ChangeByCode != 0)
    return;
  SettingsState &s = p_.settings;
  const bool ticked = CheckOptionMain[Index].Value() == tk::vbChecked;
  int &option = OptionOfBit(s, Index);
  // Index 3 ticked stores 8 (1 << 3), unticked stores 0.
  s.OptionBitValue.at(static_cast<std::size_t>(Index)) = ticked ? 1 << Index : 0;
  // The option follows the box, so every click on this box counts as a change.
  if (Index == OptionBitStartWithWindows && ticked != (option != 0))
    RunAtStartChanged = -1;
  // Updated only after the comparison above, so that comparison sees the value from before this
  // click.
  option = ticked ? 1 : 0;

  // Bold takes effect on the main window at once, before Save is pressed.
  frmMain &bar = w_.Main;
  if (Index == OptionBitWebFontBold) {
    bar.TextWebUrl.setFontBold(ticked);
    bar.TextWebName.setFontBold(ticked);
  } else if (Index == OptionBitMainFontBold) {
    bar.TextMain.setFontBold(ticked);
  }
  // Each entry this handler writes is 0 or 1 << i at its own index i, so the sum equals the bits'
  // OR: ticks at 0 and 3 give 1 + 8 = 9.
  OptionBitsWork = std::accumulate(s.OptionBitValue.begin(), s.OptionBitValue.end(), 0);
  ShowSaveState();
}

void PreferencesPage::RadioOptionFontSize_Click(int Index) {
  if (p_.windows.ChangeByCode != 0)
    return;
  // Choice 1 gives 10; the main text box takes the size at once, while the setting waits for Save.
  OptionMainFontSizeWork = FirstFontSize + 2 * Index;
  w_.Main.TextMain.setFontSize(OptionMainFontSizeWork);
  ShowSaveState();
}

void PreferencesPage::OptionQuickItem_Click(int Index) {
  if (p_.windows.ChangeByCode != 0)
    return;
  OptionQuickDefaultItemWork = Index;
  ShowSaveState();
}

void PreferencesPage::OptionTheme_Click(int Index) {
  if (p_.windows.ChangeByCode != 0)
    return;
  // Note 0 shows only when no note is up, so a pending "press Save" note stays in place.
  if (!FrameOptionSave[0].Visible() && !FrameOptionSave[1].Visible())
    FrameOptionSave[0].setVisible(true);
  ThemeCreate(p_, Index);
  // The theme is stored whether or not Save is pressed: the theme last chosen is the next start's.
  SaveChangesNow(p_);
}

void PreferencesPage::ImageOptionSave_Click() {
  SettingsState &s = p_.settings;
  // On a removable drive the program never registers itself to start with the computer.
  if (RunAtStartChanged != 0 && p_.start.RunningFromRemovable == 0)
    RunAtStartFollowOption(p_);
  // After these copies the working values equal the settings, so ShowSaveState would offer nothing
  // until the next change.
  s.OptionBits = OptionBitsWork;
  s.OptionMainFontSize = OptionMainFontSizeWork;
  s.OptionQuickDefaultItem = OptionQuickDefaultItemWork;

  // The button is enabled by the lists themselves (frmMain::FollowTheLists); Save sets its face.
  tk::PictureBox &quickButton = w_.Main.PictureShowQuick;
  const bool anyItems = p_.lists.AnyItems();
  // Disabled face when no list has entries; otherwise on or off according to whether the
  // QuickLauncher is shown.
  quickButton.setPicture(!anyItems                    ? p_.theme.PicSmallDisabled
                         : p_.windows.QuickShown != 0 ? p_.theme.PicToggleOn
                                                      : p_.theme.PicToggleOff);
  w_.Main.WakeHoverPoll(); // from its next tick the toggle shows the hover poll's faces again

  ImageOptionSave.setEnabled(false);
  ImageOptionSave.setPicture(p_.theme.PicMidDisabled);
  ShowNotes(false, false);
  // Cleared only after the registration above, so a later Save does not register again without a
  // new change of the box.
  RunAtStartChanged = 0;
  w_.Panes.Close();
  // Runs last, once the settings hold the working copies.
  SaveChangesNow(p_);
}

void PreferencesPage::PictureHideTool_Click() { w_.Panes.CloseOpenPane(); }

void PreferencesPage::ShowSaveState() {
  const SettingsState &s = p_.settings;
  // Going back to the saved value undoes the offer: choosing 10 and then 8 again, with 8 saved,
  // disables Save.
  const bool offered = OptionBitsWork != s.OptionBits ||
                       OptionMainFontSizeWork != s.OptionMainFontSize ||
                       OptionQuickDefaultItemWork != s.OptionQuickDefaultItem;
  ImageOptionSave.setEnabled(offered);
  ImageOptionSave.setPicture(MidFace(p_, offered, ButtonNeutral));
  ShowNotes(!offered, offered);
}

// Note 0 shows when nothing is offered and note 1 when something is, so ShowSaveState never shows
// both at once.
void PreferencesPage::ShowNotes(bool note0, bool note1) {
  FrameOptionSave[0].setVisible(note0);
  FrameOptionSave[1].setVisible(note1);
}
