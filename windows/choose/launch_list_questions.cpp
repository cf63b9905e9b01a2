// Removing an entry and deleting all entries of a group, each in two steps: the first press asks
// "Are You Sure?", and "Yes" presses again, which acts. Every press inverts its group's flag, so
// the flag tells which step a press is.

#include "assets/frm_but.h"
#include "core/lists/launch_list_remove.h"
#include "core/program.h"
#include "windows/choose/launch_list_page.h"
#include "windows/program_windows.h"
#include "windows/quick/frm_quick.h"

namespace {

constexpr int ActionRemove = 0;
constexpr int ActionClear = 1;

} // namespace

void LaunchListPage::ImageListRemove_Click(int Index) {
  const auto g = static_cast<std::size_t>(Index);
  int &pending = RemovePending.at(g);
  // Asking needs an entry to name; the answer acts on the entry that was named.
  if (pending == 0 && ComboListItemName[Index].ListIndex() < 0)
    return;
  PendingListAction = ActionRemove;
  ClearPending.at(g) = 0;
  const bool asks = TurnQuestion(pending);
  if (asks)
    FrameListRename[Index].setVisible(false);
  ShowButtonStates(Index);
  if (!asks) {
    RemoveAskedItem(Index);
    return;
  }
  removeAsked_.at(g) = {ComboListItemName[Index].Text(), ComboListItemPath[Index].Text()};
  LabelConfirmClearListA.setCaption(QStringLiteral("Remove \"") + removeAsked_.at(g).name +
                                    QStringLiteral("\" From Launch List?"));
  LabelConfirmClearListB.setVisible(false);
}

void LaunchListPage::ImageListClear_Click(int Index) {
  const auto g = static_cast<std::size_t>(Index);
  int &pending = ClearPending.at(g);
  // An empty group has nothing to delete: no question.
  if (pending == 0 && Count(Index) == 0)
    return;
  PendingListAction = ActionClear;
  RemovePending.at(g) = 0;
  const bool asks = TurnQuestion(pending);
  if (asks)
    FrameListRename[Index].setVisible(false);
  ShowButtonStates(Index);
  if (!asks) {
    RemoveAllOfGroup(Index);
    return;
  }
  LabelConfirmClearListB.setCaption(LabelItemName[Index].Caption() + QStringLiteral("?"));
  LabelConfirmClearListB.setVisible(true);
  LabelConfirmClearListA.setCaption(QStringLiteral("Really Want To Remove From Launch List All "));
}

// A question asked on another page before the pane last opened finds the shown group's flag
// lowered: the press then asks its question afresh for the shown group, and nothing changes yet.
void LaunchListPage::ImageConfirmClearList_Click() {
  const int g = ShownGroup;
  if (PendingListAction == ActionClear) {
    ImageListClear[g].setEnabled(true);
    ImageListClear_Click(g);
  } else {
    ImageListRemove[g].setEnabled(true);
    ImageListRemove_Click(g);
  }
}

void LaunchListPage::ImageCancelClearList_Click() {
  const int g = ShownGroup;
  RemovePending.at(static_cast<std::size_t>(g)) = 0;
  ClearPending.at(static_cast<std::size_t>(g)) = 0;
  LabelConfirmClearListB.setCaption(LabelItemName[g].Caption() + QStringLiteral("?"));
  ShowButtonStates(g);
  ShowNoQuestion();
}

bool LaunchListPage::TurnQuestion(int &pending) {
  FrameConfirmClearListA.setVisible(pending != 0);
  pending = pending != 0 ? 0 : -1;
  FrameConfirmClearListB.setVisible(pending != 0);
  return pending != 0;
}

void LaunchListPage::RemoveAskedItem(int g) {
  const AskedItem &asked = removeAsked_.at(static_cast<std::size_t>(g));
  // An entry renamed or gone since the question was asked is not there to remove.
  if (!RemoveListedItem(p_, g, asked.name, asked.path))
    return;
  if (Count(g) > 0)
    ComboListItemName[g].setListIndex(0);
  RefreshGroupPage(g);
  if (Count(g) == 0)
    DisableQuickChoice(g);
}

void LaunchListPage::RemoveAllOfGroup(int g) {
  RemoveAllListed(p_, g);
  DisableQuickChoice(g);
  RefreshGroupPage(g);
}

void LaunchListPage::DisableQuickChoice(int g) {
  // A QuickLauncher not made yet starts from the lists.
  frmQuick *quick = w_.MadeQuick();
  if (quick == nullptr)
    return;
  tk::Image &button = quick->ImageQuickChoice[g];
  button.setEnabled(false);
  button.setPicture(frmBut::ImageMStar(p_.theme.ThemeIndex));
}
