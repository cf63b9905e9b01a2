/*
 * Builds the QuickLauncher's two rows of strips and buttons and wires their events. The
 * constructor lays the controls out in twips and loads the five group buttons and twenty item
 * buttons into control arrays. It also observes every group's name list, so each change reaches
 * ListChanged. Form_Load sizes the window to full and enables group buttons by list count.
 * Requests to hide or to show a group pass through WindowState fields: PendingMenuRequest with the
 * bar's CommandMainClick, and PendingQuickGroup with the hidden CommandQuickClick.
 */
#include "windows/quick/frm_quick.h"

#include "core/program.h"
#include "windows/background_drag.h"
#include "windows/program_windows.h"

namespace {

// Pairs a list group with the tooltip of its button.
struct GroupButton {
  int group;
  const char *toolTip;
};

// The group buttons in their order on screen, left to right.
constexpr GroupButton GroupButtons[] = {
    {GroupFolder, "Show Buttons Of Directory List"}, {GroupFile, "Show Buttons Of File List"},
    {GroupProgram, "Show Buttons Of Program List"},  {GroupEmail, "Show Buttons Of Email List"},
    {GroupWebURL, "Show Buttons Of Web URL List"},
};

constexpr int RequestQuickLauncher = 5; // PendingMenuRequest that toggles this window

// Gives a label its caption and point size in the shared look: BackStyle 0, centred, bold MS Sans
// Serif.
void MakeCaptionLabel(tk::Label &label, const QString &caption, double points) {
  label.setCaption(caption);
  label.setBackStyle(0);
  label.setAlignment(tk::vbCenter);
  label.setFontName(QStringLiteral("MS Sans Serif"));
  label.setFontSize(points);
  label.setFontBold(true);
}

} // namespace

// Each strip is 372 twips high, with the top row at Top 0 and the bottom row at 372. So
// QuickFullHeight 744 shows both rows and QuickRowHeight 372 shows only the top one. Child
// positions are relative to their strip.
frmQuick::frmQuick(Program &p, ProgramWindows &windows)
    : PictureZeroBack(*this, 0, 0, 492, 372), ImageQuickZero(PictureZeroBack, 150, 90, 168, 168),
      PictureBrowseBack(*this, 600, 0, 240, 372),
      ImageQuickForward(PictureBrowseBack, 24, 0, 168, 168),
      ImageQuickBack(PictureBrowseBack, 24, 192, 168, 168),
      PictureChoiceBack(*this, 840, 0, 1452, 372), CommandQuickClick(*this, 2040, 120, 372, 252),
      PictureQuickBack(*this, 2400, 0, 7812, 372),
      ImageQuickHeight(PictureQuickBack, 7320, 90, 120, 120),
      ImageHideQuick(PictureQuickBack, 7560, 90, 120, 120),
      PictureTotalBack(*this, 0, 372, 492, 372),
      LabelQuickTotal(PictureTotalBack, 24, 60, 372, 156),
      PictureTypeBack(*this, 600, 372, 240, 372),
      ImageQuickSelected(PictureTypeBack, 24, 60, 168, 168),
      PictureRangeBack(*this, 840, 372, 1452, 372),
      LabelQuickShowing(PictureRangeBack, 0, 60, 1404, 156),
      PictureIndexBack(*this, 2400, 372, 7812, 372),
      ImageQuickHeightA(PictureIndexBack, 7560, 60, 120, 120), p_(p), w_(windows) {
  setCaption(QStringLiteral("QuickLaunch"));
  for (tk::PictureBox *strip :
       {&PictureZeroBack, &PictureBrowseBack, &PictureChoiceBack, &PictureQuickBack,
        &PictureTotalBack, &PictureTypeBack, &PictureRangeBack, &PictureIndexBack})
    strip->setBorderStyle(0);

  ImageQuickZero.setToolTipText(QStringLiteral("Minimize QuickLaunch On Screen"));
  ImageQuickForward.setToolTipText(QStringLiteral("Items Go Forward"));
  // The arrows start disabled, until ShowPage sets them for a page.
  ImageQuickForward.setEnabled(false);
  ImageQuickBack.setToolTipText(QStringLiteral("Items Go Back"));
  ImageQuickBack.setEnabled(false);
  // Group buttons step 240 twips from 120, giving lefts 120, 360, 600, 840 and 1080. The last ends
  // at 1248, inside the 1452-wide strip.
  int left = 120;
  for (const GroupButton &button : GroupButtons) {
    tk::Image &image = ImageQuickChoice.Load(button.group, PictureChoiceBack, left, 90, 168, 168);
    image.setToolTipText(QString::fromLatin1(button.toolTip));
    // The group is captured by value, so each button's handlers receive their own group rather
    // than the loop's.
    image.Click = [this, g = button.group] { ImageQuickChoice_Click(g); };
    image.MouseDown = [this, g = button.group](int, int, int, int) {
      ImageQuickChoice_MouseDown(g);
    };
    image.MouseUp = [this, g = button.group](int, int, int, int) { ImageQuickChoice_MouseUp(g); };
    left += 240;
  }
  // Never shown: the main bar clicks it from code after setting PendingQuickGroup.
  CommandQuickClick.setVisible(false);
  // Item i sits at 156 + 360 × i, so button 19 spans 6996 to 7164, left of ImageQuickHeight at
  // 7320. Each index label starts 12 twips further left and 36 twips wider, centred under its
  // button.
  for (int i = 0; i < QuickPageSize; ++i) {
    tk::Image &item = ImageQuick.Load(i, PictureQuickBack, 156 + 360 * i, 60, 168, 168);
    item.setToolTipText(QStringLiteral("Empty"));
    item.Click = [this, i] { ImageQuick_Click(i); };
    tk::Label &index = LabelQIndex.Load(i, PictureIndexBack, 144 + 360 * i, 36, 204, 192);
    // Labels show "xx", the empty-slot caption, until a page fills them.
    MakeCaptionLabel(index, QStringLiteral("xx"), 7.8);
  }
  ImageQuickHeight.setToolTipText(QStringLiteral("Show|Hide QuickLauncher Bottom Part"));
  ImageHideQuick.setToolTipText(QStringLiteral("Hide QuickLauncher"));
  ImageQuickHeightA.setToolTipText(QStringLiteral("Hide QuickLauncher Bottom Part"));
  MakeCaptionLabel(LabelQuickTotal, QStringLiteral("Total"), 6.6);
  MakeCaptionLabel(LabelQuickShowing, QStringLiteral("Select Item Type"), 6.6);

  MouseMove = [this](int Button, int Shift, int X, int Y) { Form_MouseMove(Button, Shift, X, Y); };
  CommandQuickClick.Click = [this] { CommandQuickClick_Click(); };
  ImageQuickForward.Click = [this] { ImageQuickForward_Click(); };
  ImageQuickForward.MouseDown = [this](int, int, int, int) { ImageQuickForward_MouseDown(); };
  ImageQuickForward.MouseUp = [this](int, int, int, int) { ImageQuickForward_MouseUp(); };
  ImageQuickBack.Click = [this] { ImageQuickBack_Click(); };
  ImageQuickBack.MouseDown = [this](int, int, int, int) { ImageQuickBack_MouseDown(); };
  ImageQuickBack.MouseUp = [this](int, int, int, int) { ImageQuickBack_MouseUp(); };
  ImageHideQuick.Click = [this] { ImageHideQuick_Click(); };
  ImageQuickHeight.Click = [this] { ImageQuickHeight_Click(); };
  ImageQuickHeightA.Click = [this] { ImageQuickHeightA_Click(); };
  ImageQuickZero.Click = [this] { ImageQuickZero_Click(); };
  ImageQuickZero.MouseDown = [this](int, int, int, int) { ImageQuickZero_MouseDown(); };
  ImageQuickZero.MouseUp = [this](int, int, int, int) { ImageQuickZero_MouseUp(); };

  // Whoever changes a list (an add, the Launch List pane, a rename), the page follows it.
  for (int g = 0; g < GroupCount; ++g)
    p_.lists.ListItem.at(static_cast<std::size_t>(g)).Names.Observe([this, g](const ListChange &) {
      ListChanged(g);
    });
}

// Start-up took up the default group, and the bar's toggle follows the lists by itself; the group
// buttons start from the lists as they stand, as the lists' changes have kept them since.
void frmQuick::Form_Load() {
  // The window always loads at full width and height, showing both rows.
  setWidth(QuickFullWidth);
  setHeight(QuickFullHeight);
  ImageQuickChoice.ForEach([&](int g, tk::Image &button) {
    // A group button is enabled only when its list holds at least one item.
    button.setEnabled(p_.lists.ListItem.at(static_cast<std::size_t>(g)).Count() > 0);
  });

  // The item buttons stay empty until the first group choice fills them.
  ImageQuick.ForEach([](int, tk::Image &item) {
    item.setEnabled(false);
    item.setToolTipText(QStringLiteral("Empty"));
  });
}

void frmQuick::Form_QueryUnload(int &Cancel, int UnloadMode) {
  // Unloads other than a close from the window manager are left to go ahead.
  if (UnloadMode != tk::vbFormControlMenu)
    return;
  // A nonzero Cancel keeps the window loaded.
  Cancel = -1;
  ImageHideQuick_Click();
}

void frmQuick::CommandQuickClick_Click() {
  const int group = p_.windows.PendingQuickGroup;
  // A group whose list is empty, or the group shown already, is not shown again.
  if (ImageQuickChoice.Exists(group) && ImageQuickChoice[group].Enabled())
    ImageQuickChoice_Click(group);
  // The pending group is cleared whether or not it was shown, so each request is used once.
  p_.windows.PendingQuickGroup = -1;
}

void frmQuick::ImageHideQuick_Click() {
  // The window does not hide itself. It sets request 5 and presses the bar's CommandMainClick, so
  // the toggle runs through the bar's request handling.
  p_.windows.PendingMenuRequest = RequestQuickLauncher;
  w_.Main.CommandMainClick.setValue(true);
}

void frmQuick::Form_MouseMove(int Button, int, int, int) {
  WindowState &w = p_.windows;
  // BackgroundMouseMove gets the pressed buttons and the window's stored position fields in
  // WindowState.
  BackgroundMouseMove(p_, *this, Button, w.QuickPosKnown, w.QuickTop, w.QuickLeft);
}
