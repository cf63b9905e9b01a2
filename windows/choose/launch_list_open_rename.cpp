// Opening the selected entry, which closes the pane first, and giving it a new Launch Name in the
// page's rename frame.

#include "core/commands/launchers.h"
#include "core/lists/launch_list_rename.h"
#include "core/messages/messages.h"
#include "core/program.h"
#include "windows/choose/button_faces.h"
#include "windows/choose/launch_list_page.h"
#include "windows/program_windows.h"

namespace {
constexpr int KeyEnter = 13;
} // namespace

void LaunchListPage::ImageListOpen_Click(int Index) {
  const tk::ComboBox &paths = ComboListItemPath[Index];
  if (paths.ListIndex() < 0)
    return;
  const QString path = paths.Text();
  w_.Panes.Close();
  // The path goes to the launcher as it stands: one argument, never through a shell.
  p_.message.MessageKey = ActionOpenListItem(p_, Index, path);
  if (!p_.message.MessageKey.isEmpty())
    MessageBug(p_);
}

void LaunchListPage::ImageListRename_Click(int Index) {
  tk::Frame &frame = FrameListRename[Index];
  const bool opening = !frame.Visible();
  if (opening && ComboListItemName[Index].ListIndex() < 0)
    return;
  frame.setVisible(opening);
  ImageListRename[Index].setPicture(MidFace(p_, opening ? ButtonGreen : ButtonNeutral));
  if (!opening)
    return;
  // A question and the rename frame never stand together: "Yes" would act on what is being
  // renamed. Opening the frame answers the question "No".
  if (FrameConfirmClearListB.Visible())
    ImageCancelClearList_Click();
  ImageListOKRename[Index].setEnabled(false);
  ImageListOKRename[Index].setPicture(p_.theme.PicMidDisabled);
  TextListRename[Index].setText(QString());
  TextListRename[Index].SetFocus();
}

void LaunchListPage::ImageListCancelRename_Click(int Index) { ImageListRename_Click(Index); }

void LaunchListPage::TextListRename_Change(int Index) {
  const bool hasText = !TextListRename[Index].Text().isEmpty();
  ImageListOKRename[Index].setEnabled(hasText);
  ImageListOKRename[Index].setPicture(MidFace(p_, hasText, ButtonNeutral));
}

void LaunchListPage::TextListRename_KeyPress(int Index, int &KeyAscii) {
  if (KeyAscii == KeyEnter && !TextListRename[Index].Text().isEmpty())
    ImageListOKRename_Click(Index);
}

void LaunchListPage::ImageListOKRename_Click(int Index) {
  const QString newName = TextListRename[Index].Text();
  const int selected = ComboListItemName[Index].ListIndex();
  if (newName.isEmpty() || selected < 0)
    return;
  p_.message.MessageKey = ActionListRename(p_, Index, newName, selected);
  if (!p_.message.MessageKey.isEmpty()) {
    MessageProcess(p_);
    return;
  }
  ImageListRename_Click(Index);
  RefreshGroupPage(Index);
}
