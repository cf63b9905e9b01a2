/*
 * Builds the Launch List page. The constructor makes the page's fixed controls, one menu row per
 * group and one group page per group, and ties every button, list and box to a LaunchListPage
 * handler with the group number bound in. Each group's name and path lists are filled through
 * MirrorList from that group's ListPair in p_.lists.ListItem. Fixed texts take their LabelNoList
 * index from a running counter, so the order in which the page makes them decides each text's
 * index. LaunchListInitPane puts the frames and pages back at their designed places when the
 * window loads.
 */
#include "windows/choose/launch_list_page.h"

#include "core/program.h"
#include "windows/choose/button_faces.h"
#include "windows/choose/list_mirror.h"
#include "windows/program_windows.h"

namespace {

// The side of every square button, in the same units as the page's other positions.
constexpr int ButtonSize = 168;
constexpr int TextHeight = 195;
constexpr int RenameCancelTop = 150;
// The colour of the second line of the clear question.
constexpr tk::Color DesignedRed = tk::RGB(255, 0, 0);

// The group menu's rows, top to bottom, by the group each shows.
constexpr int MenuRowGroups[] = {GroupProgram, GroupFile, GroupFolder, GroupEmail, GroupWebURL};
// Row r sits at 360 + 240 × r, so the third row (r = 2) starts at 840.
constexpr int MenuFirstRowTop = 360;
constexpr int MenuRowHeight = 240;

// The members of LabelNoList, in the order the page makes its fixed texts.
constexpr std::array FixedTextIndexes{0,  1,  2,  4,  6,  7,  8,  9,  10, 12, 13, 15, 16,
                                      17, 18, 20, 21, 23, 24, 25, 26, 28, 29, 31, 32, 33,
                                      34, 36, 37, 39, 40, 41, 42, 43, 44, 45, 46};

// Indexed by group number, so entry g must name the kind of path that group g holds.
const char *const PathCaptions[GroupCount] = {
    "File Path :", "Folder Path :", "Program Path :", "Email Address :", "Web Page URL :"};

} // namespace

LaunchListPage::LaunchListPage(tk::Form &window, Program &p, ProgramWindows &windows)
    : PictureList(window, 120, 120, 5160, 8412), LabelListCap(PictureList, 120, 120, 1560, 252),
      LabelEmptyList(PictureList, 1800, 120, 2400, 252),
      PictureHideList(PictureList, 4920, 120, ButtonSize, ButtonSize),
      FrameGroupMenu(PictureList, 120, 720, 4932, 1692),
      FrameConfirmClearListA(PictureList, 120, 6660, 4932, 1632),
      ImagePicture(FrameConfirmClearListA, 0, 0, 4932, 1632),
      FrameConfirmClearListB(PictureList, 120, 7080, 4932, 1212),
      LabelConfirmClearListA(FrameConfirmClearListB, 240, 240, 4620, TextHeight),
      LabelConfirmClearListB(FrameConfirmClearListB, 240, 480, 4620, TextHeight),
      ImageConfirmClearList(FrameConfirmClearListB, 120, 840, ButtonSize, ButtonSize),
      ImageCancelClearList(FrameConfirmClearListB, 4560, 840, ButtonSize, ButtonSize), p_(p),
      w_(windows) {
  // The page covers the pane's full area, the same place and size frmChoose gives every pane.
  PictureList.setBorderStyle(0);
  LabelListCap.setCaption(QStringLiteral("Launch List:"));
  LabelListCap.setBackStyle(0);
  LabelEmptyList.setCaption(QStringLiteral("Your List Is Empty."));
  LabelEmptyList.setBackStyle(0);
  LabelEmptyList.setVisible(false);
  PictureHideList.setBorderStyle(0);
  WireStarXFaces(PictureHideList, p_);
  PictureHideList.Click = [this] { PictureHideList_Click(); };

  FrameGroupMenu.setCaption(QStringLiteral("Select A Group To View The Group List"));
  // Row r of the menu shows the group MenuRowGroups[r], not group r.
  for (int row = 0; row < GroupCount; ++row)
    MakeGroupMenuRow(MenuRowGroups[row], MenuFirstRowTop + MenuRowHeight * row);
  for (int g = 0; g < GroupCount; ++g)
    MakeGroupPage(g);

  // Its picture fills it, edge and all.
  FrameConfirmClearListA.setBorderStyle(0);
  FrameConfirmClearListB.setCaption(QStringLiteral("Are You Sure?"));
  // The question frame starts hidden, with the picture frame shown in its place.
  FrameConfirmClearListB.setVisible(false);
  LabelConfirmClearListA.setBackStyle(0);
  LabelConfirmClearListB.setBackStyle(0);
  LabelConfirmClearListB.setForeColor(DesignedRed);
  // "Yes" stands to the right of the red confirm button at the left, and "No" ends just left of
  // the cancel button at the right.
  MakeFixedText(FrameConfirmClearListB, 360, 840, 480, QStringLiteral("Yes"));
  MakeFixedText(FrameConfirmClearListB, 3960, 840, 480, QStringLiteral("No"))
      .setAlignment(tk::vbRightJustify);
  WireRoundFaces(ImageConfirmClearList, p_, ButtonRed);
  ImageConfirmClearList.Click = [this] { ImageConfirmClearList_Click(); };
  WireStarXFaces(ImageCancelClearList, p_);
  ImageCancelClearList.Click = [this] { ImageCancelClearList_Click(); };
}

// Builds group g's menu row: its button, name, "- Listed -" and total, plus the portable caption
// and count for a stored group.
void LaunchListPage::MakeGroupMenuRow(int g, int top) {
  const QString &type = CompletionState::ItemTypeName.at(g);
  tk::Image &button = ImageShowList.Load(g, FrameGroupMenu, 240, top, ButtonSize, ButtonSize);
  // The pressed face shows while the button is held. On release the face returns to green for the
  // shown group and to neutral for the others.
  button.MouseDown = [this, g](int, int, int, int) {
    ImageShowList[g].setPicture(p_.theme.PicMidDown);
  };
  button.MouseUp = [this, g](int, int, int, int) {
    ImageShowList[g].setPicture(MidFace(p_, g == ShownGroup ? ButtonGreen : ButtonNeutral));
  };
  button.Click = [this, g] { ImageShowList_Click(g); };

  tk::Label &name = LabelItemName.Load(g, FrameGroupMenu, 480, top, 1140, TextHeight);
  name.setCaption(type);
  name.setBackStyle(0);
  MakeFixedText(FrameGroupMenu, 1680, top, 900, QStringLiteral("- Listed -"));
  LabelListTotalA.Load(g, FrameGroupMenu, 2640, top, 540, TextHeight).setBackStyle(0);
  // Only groups below StoredGroupCount get portable labels. That is why LaunchListPrepare and
  // RefreshGroupPage reach those labels only for them.
  if (g >= StoredGroupCount)
    return;
  tk::Label &info = LabelUSBInfo.Load(g, FrameGroupMenu, 3240, top, 1020, TextHeight);
  info.setCaption(QStringLiteral("Portable: "));
  info.setBackStyle(0);
  LabelUSBTotal.Load(g, FrameGroupMenu, 4320, top, 492, TextHeight).setBackStyle(0);
}

void LaunchListPage::MakeGroupPage(int g) {
  const QString &type = CompletionState::ItemTypeName.at(g);
  ListPair &list = p_.lists.ListItem.at(static_cast<std::size_t>(g));
  // Every group page takes the same place under the menu, and LaunchListPrepare and
  // ImageShowList_Click make only one of them visible.
  tk::PictureBox &page = PictureGroupList.Load(g, PictureList, 120, 3000, 4932, 3372);
  page.setBorderStyle(0);

  LabelListTotalB.Load(g, page, 120, 120, 4692, TextHeight).setBackStyle(0);
  LabelListItemNum.Load(g, page, 120, 360, 4692, TextHeight).setBackStyle(0);
  MakeFixedText(page, 120, 840, 2172, QStringLiteral("Launch Name :"));
  MakeItemList(ComboListItemName, g, page, 1080, 2172, list.Names,
               &LaunchListPage::ComboListItemName_Click,
               &LaunchListPage::ComboListItemName_KeyPress);

  MakeRoundButton(ImageListOpen, g, page, 120, 1440, ButtonNeutral,
                  &LaunchListPage::ImageListOpen_Click);
  LabelListOpen.Load(g, page, 360, 1440, 4452, TextHeight).setBackStyle(0);

  MakeRoundButton(ImageListRename, g, page, 120, 1680, ButtonNeutral,
                  &LaunchListPage::ImageListRename_Click);
  MakeFixedText(page, 360, 1680, 1980, QStringLiteral("Change Launch Name"));

  tk::Frame &frame = FrameListRename.Load(g, page, 2400, 720, 2412, 732);
  frame.setCaption(QStringLiteral("New Name"));
  frame.setVisible(false);
  tk::TextBox &box = TextListRename.Load(g, frame, 120, 360, 1692, 285);
  // Typing enables OK only while the box holds text, and Enter with text renames at once.
  box.Change = [this, g] { TextListRename_Change(g); };
  box.KeyPress = [this, g](int &KeyAscii) { TextListRename_KeyPress(g, KeyAscii); };
  // Cancel lies below the frame's caption line, clear of the box.
  MakeRoundButton(ImageListCancelRename, g, frame, 2160, RenameCancelTop, ButtonNeutral,
                  &LaunchListPage::ImageListCancelRename_Click);
  tk::Label &cancelText = LabelListRenCancel.Load(g, frame, 1560, RenameCancelTop, 540, TextHeight);
  cancelText.setCaption(QStringLiteral("Cancel"));
  cancelText.setAlignment(tk::vbRightJustify);
  cancelText.setBackStyle(0);
  MakeRoundButton(ImageListOKRename, g, frame, 2160, 420, ButtonNeutral,
                  &LaunchListPage::ImageListOKRename_Click);
  MakeFixedText(frame, 1800, 420, 300, QStringLiteral("OK")).setAlignment(tk::vbRightJustify);

  MakeFixedText(page, 120, 2160, 2172, QString::fromLatin1(PathCaptions[g]));
  MakeItemList(ComboListItemPath, g, page, 2400, 4692, list.Paths,
               &LaunchListPage::ComboListItemPath_Click,
               &LaunchListPage::ComboListItemPath_KeyPress);

  MakeRoundButton(ImageListRemove, g, page, 120, 2760, ButtonNeutral,
                  &LaunchListPage::ImageListRemove_Click);
  MakeFixedText(page, 360, 2760, 4452, "Remove This " + type + " From Launch List");
  MakeRoundButton(ImageListClear, g, page, 120, 3000, ButtonRed,
                  &LaunchListPage::ImageListClear_Click);
  MakeFixedText(page, 360, 2988, 4452, "Delete All " + type + " From Launch List");
}

// Binds the group number and the member handler into the click, so one handler serves the same
// button of every group.
void LaunchListPage::MakeRoundButton(tk::ControlArray<tk::Image> &buttons, int g,
                                     tk::Container &parent, int left, int top, int colour,
                                     void (LaunchListPage::*click)(int)) {
  tk::Image &button = buttons.Load(g, parent, left, top, ButtonSize, ButtonSize);
  WireRoundFaces(button, p_, colour);
  button.Click = [this, g, click] { (this->*click)(g); };
}

void LaunchListPage::MakeItemList(tk::ControlArray<tk::ComboBox> &lists, int g, tk::Container &page,
                                  int top, int width, ObservedList &items,
                                  void (LaunchListPage::*click)(int),
                                  void (LaunchListPage::*keyPress)(int, int &)) {
  tk::ComboBox &list = lists.Load(g, page, 120, top, width, 315);
  // Fills the list from the group's names or paths. The click and key handlers then receive the
  // group number.
  MirrorList(items, list);
  list.Click = [this, g, click] { (this->*click)(g); };
  list.KeyPress = [this, g, keyPress](int &KeyAscii) { (this->*keyPress)(g, KeyAscii); };
}

tk::Label &LaunchListPage::MakeFixedText(tk::Container &parent, int left, int top, int width,
                                         const QString &caption) {
  // The counter walks FixedTextIndexes in call order. The five "- Listed -" texts come first and
  // take 0, 1, 2, 4 and 6. The group pages' six texts each take the next thirty, and "Yes" and
  // "No" take 45 and 46. A thirty-eighth call would make at() throw.
  tk::Label &label = LabelNoList.Load(FixedTextIndexes.at(static_cast<std::size_t>(fixedTexts_++)),
                                      parent, left, top, width, TextHeight);
  label.setCaption(caption);
  label.setBackStyle(0);
  return label;
}

// Hands the close to the pane controller, which closes whichever pane is open.
void LaunchListPage::PictureHideList_Click() { w_.Panes.CloseOpenPane(); }

// Puts the frames and group pages back at the places the constructor gave them. Only left and top
// are passed, so sizes stay as made.
void LaunchListPage::LaunchListInitPane() {
  FrameGroupMenu.Move(120, 720);
  FrameConfirmClearListA.Move(120, 6660);
  FrameConfirmClearListB.Move(120, 7080);
  ImagePicture.Move(0, 0);
  PictureGroupList.ForEach([](int, tk::PictureBox &page) { page.Move(120, 3000); });
}

// Read from the stored list, not from the combo boxes.
int LaunchListPage::Count(int g) const {
  return p_.lists.ListItem.at(static_cast<std::size_t>(g)).Count();
}
