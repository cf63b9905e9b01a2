#include "windows/quick/frm_quick.h"

#include "core/program.h"
#include "windows/program_windows.h"

namespace {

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

} // namespace

frmQuick::frmQuick(Program &p, ProgramWindows &windows)
    : PictureChoiceBack(*this, 840, 0, 1452, 372), CommandQuickClick(*this, 2040, 120, 372, 252),
      p_(p), w_(windows) {
  setCaption(QStringLiteral("QuickLaunch"));
  PictureChoiceBack.setBorderStyle(0);
  int left = 120;
  for (const GroupButton &button : GroupButtons) {
    tk::Image &image = ImageQuickChoice.Load(button.group, PictureChoiceBack, left, 90, 168, 168);
    image.setToolTipText(QString::fromLatin1(button.toolTip));
    image.Click = [this, g = button.group] { ImageQuickChoice_Click(g); };
    left += 240;
  }
  CommandQuickClick.setVisible(false);
  CommandQuickClick.Click = [this] { CommandQuickClick_Click(); };
}

void frmQuick::Form_Load() {
  setWidth(10332);
  setHeight(744);
  p_.windows.PendingQuickGroup = -1;
  p_.windows.QuickGroup = p_.settings.OptionQuickDefaultItem;
  p_.completion.OptionQuickDefaultItemWork = p_.settings.OptionQuickDefaultItem;

  bool anyItems = false;
  ImageQuickChoice.ForEach([&](int g, tk::Image &button) {
    const bool hasItems = p_.lists.ListItem.at(static_cast<std::size_t>(g)).Names.Count() > 0;
    button.setEnabled(hasItems);
    anyItems = anyItems || hasItems;
  });
  w_.Main.PictureShowQuick.setEnabled(anyItems);
}

void frmQuick::CommandQuickClick_Click() {
  const int group = p_.windows.PendingQuickGroup;
  // A group whose list is empty is not shown.
  if (ImageQuickChoice.Exists(group) && ImageQuickChoice[group].Enabled())
    ImageQuickChoice_Click(group);
  p_.windows.PendingQuickGroup = -1;
}

void frmQuick::ImageQuickChoice_Click(int Index) { p_.windows.QuickGroup = Index; }
