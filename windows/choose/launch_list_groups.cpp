// The Launch List page's groups: preparing the page when the pane opens, choosing a group, the
// name and path lists following each other, and the page's totals, lines and buttons.

#include "core/program.h"
#include "windows/choose/button_faces.h"
#include "windows/choose/launch_list_page.h"

namespace {

// The page the pane opens on: the first of these groups that has entries.
constexpr int FirstShownOrder[] = {GroupProgram, GroupFile, GroupFolder, GroupEmail, GroupWebURL};

} // namespace

// Runs when the pane opens. It puts every non-empty group on its first entry, closes every rename
// frame and refreshes each group's totals. It then picks the group page to show and paints the
// menu buttons to match.
void LaunchListPage::LaunchListPrepare() {
  for (int g = 0; g < GroupCount; ++g) {
    // Only a group with entries is moved to row 0, since an empty list has no row to select.
    if (Count(g) > 0)
      ComboListItemName[g].setListIndex(0);
    FrameListRename[g].setVisible(false);
    RefreshGroupPage(g);
  }
  // When no group has entries, the loop finds none and ShownGroup keeps the value it held before.
  for (const int g : FirstShownOrder) {
    if (Count(g) > 0) {
      ShownGroup = g;
      break;
    }
  }
  for (int g = 0; g < GroupCount; ++g) {
    const bool shown = g == ShownGroup;
    // An empty group's button is disabled, but if it is the shown group it is still painted green.
    ImageShowList[g].setEnabled(Count(g) > 0);
    PictureGroupList[g].setVisible(shown);
    ImageShowList[g].setPicture(shown ? MidFace(p_, ButtonGreen)
                                      : MidFace(p_, Count(g) > 0, ButtonNeutral));
  }
  // The portable counts appear only when the program runs from removable media, and only the first
  // StoredGroupCount groups have those labels.
  const bool portable = p_.start.RunningFromRemovable != 0;
  for (int g = 0; g < StoredGroupCount; ++g) {
    LabelUSBInfo[g].setVisible(portable);
    LabelUSBTotal[g].setVisible(portable);
  }
  LabelEmptyList.setVisible(false);
}

// Choosing a group drops the pending remove and clear marks of every group. ShowButtonStates then
// repaints each group's buttons, so Remove and Clear are offered again, and ShowNoQuestion takes
// down any open question.
void LaunchListPage::ImageShowList_Click(int Index) {
  ShownGroup = Index;
  for (int g = 0; g < GroupCount; ++g) {
    RemovePending.at(static_cast<std::size_t>(g)) = 0;
    ClearPending.at(static_cast<std::size_t>(g)) = 0;
    PictureGroupList[g].setVisible(g == Index);
    if (g == Index) {
      ImageShowList[g].setPicture(MidFace(p_, ButtonGreen));
    } else {
      ImageShowList[g].setEnabled(Count(g) > 0);
      ImageShowList[g].setPicture(MidFace(p_, Count(g) > 0, ButtonNeutral));
    }
    ShowButtonStates(g);
  }
  ShowNoQuestion();
}

void LaunchListPage::ComboListItemName_Click(int Index) {
  ShowSelectedEntry(Index);
  // Keeps the path list on the row of the chosen name, so both lists show one entry.
  ComboListItemPath[Index].setListIndex(ComboListItemName[Index].ListIndex());
}

void LaunchListPage::ComboListItemPath_Click(int Index) {
  ComboListItemName[Index].setListIndex(ComboListItemPath[Index].ListIndex());
}

// The lists change only by picking an entry.
void LaunchListPage::ComboListItemName_KeyPress(int, int &KeyAscii) { KeyAscii = 0; }
// Setting KeyAscii to 0 discards the key, for both lists.
void LaunchListPage::ComboListItemPath_KeyPress(int, int &KeyAscii) { KeyAscii = 0; }

// Keeps the menu row's count and the page's own total equal. After the last entry goes, the rename
// frame closes.
void LaunchListPage::RefreshGroupPage(int g) {
  const int n = Count(g);
  const QString count = QString::number(n);
  LabelListTotalA[g].setCaption(count);
  LabelListTotalB[g].setCaption(CompletionState::ItemTypeName.at(g) +
                                QStringLiteral(" Added To Launch List: ") + count);
  if (g < StoredGroupCount)
    LabelUSBTotal[g].setCaption(
        QString::number(p_.lists.USBItem.at(static_cast<std::size_t>(g)).Count()));
  ShowSelectedEntry(g);
  LabelListItemNum[g].setVisible(n > 0);
  if (n == 0)
    FrameListRename[g].setVisible(false);
  ShowButtonStates(g);
}

void LaunchListPage::ShowSelectedEntry(int g) {
  const tk::ComboBox &names = ComboListItemName[g];
  const int i = names.ListIndex();
  if (i < 0) {
    LabelListItemNum[g].setCaption(QString());
    LabelListOpen[g].setCaption(QString());
    return;
  }
  // Rows count from 1 on the page, so ListIndex 0 shows "# 1".
  LabelListItemNum[g].setCaption(QStringLiteral("Showing ") + CompletionState::ItemTypeName.at(g) +
                                 QStringLiteral(" # ") + QString::number(i + 1));
  LabelListOpen[g].setCaption(
      (g == GroupEmail ? QStringLiteral("Write To: ") : QStringLiteral("Open: ")) + names.Text());
}

// Remove is offered only when the group has entries and no remove is pending. Clear depends on
// ClearPending alone, so it stays enabled on an empty group.
void LaunchListPage::ShowButtonStates(int g) {
  const bool hasEntries = Count(g) > 0;
  const auto show = [](tk::Image &button, bool enabled, const tk::Picture &face) {
    button.setEnabled(enabled);
    button.setPicture(face);
  };
  show(ImageListOpen[g], hasEntries, MidFace(p_, hasEntries, ButtonNeutral));
  const int renameColour = FrameListRename[g].Visible() ? ButtonGreen : ButtonNeutral;
  show(ImageListRename[g], hasEntries, MidFace(p_, hasEntries, renameColour));
  const bool removable = hasEntries && RemovePending.at(static_cast<std::size_t>(g)) == 0;
  show(ImageListRemove[g], removable, MidFace(p_, removable, ButtonNeutral));
  const bool clearable = ClearPending.at(static_cast<std::size_t>(g)) == 0;
  show(ImageListClear[g], clearable, MidFace(p_, clearable, ButtonRed));
}

// Puts the picture frame back and hides the question frame, which sits in the lower part of the
// picture's area.
void LaunchListPage::ShowNoQuestion() {
  FrameConfirmClearListA.setVisible(true);
  FrameConfirmClearListB.setVisible(false);
}
