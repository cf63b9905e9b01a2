// Painting the pane window's Launch List page in a light and a dark theme: the window's panel, the
// page's colours and button faces, whatever state the page is in, and nothing else.

#include "assets/frm_back.h"
#include "tests/windows/choose/launch_list_fixture.h"
#include "tests/windows/choose/painting_cases.h"
#include "windows/choose/frm_choose.h"

#include <QStringList>

#include <initializer_list>

namespace {

// The constructor builds the page before each theme run, so the painting meets disabled buttons
// and open frames rather than a fresh page.
class LaunchListPainting : public LaunchListTest, public ::testing::WithParamInterface<ThemeCase> {
protected:
  // A page in several states at once: a delete-all question open (Delete All disabled), a rename
  // frame open on the page behind it (its OK disabled), empty groups (Open and Remove disabled).
  LaunchListPainting() {
    // Only the program and file groups get an item, so the other groups stay empty and their Open
    // and Remove buttons are disabled.
    List(GroupProgram, "Calc", "C:\\Tools\\calc.exe");
    List(GroupFile, "Notes", "C:\\notes.txt");
    OpenPane();
    tk::test::Click(c().ImageShowList[GroupFile]);
    tk::test::Click(c().ImageListRename[GroupFile]);
    tk::test::Click(c().ImageShowList[GroupProgram]);
    tk::test::Click(c().ImageListClear[GroupProgram]);
  }
};

TEST_P(LaunchListPainting, GivesThePageItsColoursAndEveryButtonItsNormalFace) {
  const ThemeCase &k = GetParam();
  const Layout before = LayoutOf(c());
  const tk::Color frameABack = c().FrameConfirmClearListA.BackColor();
  int t = k.t;
  ThemeCreate(p, t);
  ASSERT_TRUE(messages.shown.empty());
  const ThemeState &theme = p.theme;
  ASSERT_EQ(theme.ThemeColorBack, k.back);

  EXPECT_EQ(c().Picture(), frmBack::ImageBack(k.t));
  EXPECT_EQ(c().PictureHideList.Picture(), frmBut::ImageMX(k.t));
  EXPECT_EQ(c().ImageCancelClearList.Picture(), frmBut::ImageMX(k.t));
  // Confirming a delete-all wears the red face. Cancel wears the same MX face as the close
  // buttons.
  EXPECT_EQ(c().ImageConfirmClearList.Picture(), theme.PicMidUp[ButtonRed]);
  EXPECT_EQ(c().ImagePicture.Picture(), frmBack::ImagePicture(k.t)) << "the lower area's picture";
  for (int g = 0; g < GroupCount; ++g) {
    // SCOPED_TRACE tags every failure inside the loop with the group index.
    SCOPED_TRACE(g);
    // Each of these buttons is expected to get the neutral up face, disabled ones included.
    // Painting sets faces without regard to state.
    for (tk::Image *button :
         {&c().ImageShowList[g], &c().ImageListOpen[g], &c().ImageListRename[g],
          &c().ImageListOKRename[g], &c().ImageListCancelRename[g], &c().ImageListRemove[g]})
      EXPECT_EQ(button->Picture(), theme.PicMidUp[ButtonNeutral]);
    // Clear gets the red face even though the delete-all question has disabled it in the program
    // group.
    EXPECT_EQ(c().ImageListClear[g].Picture(), theme.PicMidUp[ButtonRed]);

    for (const tk::Control *both : std::initializer_list<const tk::Control *>{
             &c().ComboListItemName[g], &c().ComboListItemPath[g], &c().TextListRename[g],
             &c().FrameListRename[g], &c().LabelListRenCancel[g]}) {
      EXPECT_EQ(both->BackColor(), k.back);
      EXPECT_EQ(both->ForeColor(), k.text);
    }
    EXPECT_EQ(c().PictureGroupList[g].BackColor(), k.back);
    for (const tk::Label *label : {&c().LabelItemName[g], &c().LabelListTotalA[g],
                                   &c().LabelListTotalB[g], &c().LabelListOpen[g]})
      EXPECT_EQ(label->ForeColor(), k.text);
    EXPECT_EQ(c().LabelListItemNum[g].ForeColor(), k.accent);
    // Only the first StoredGroupCount groups have the USB labels, so only they are checked.
    if (g < StoredGroupCount) {
      EXPECT_EQ(c().LabelUSBInfo[g].ForeColor(), k.text);
      EXPECT_EQ(c().LabelUSBTotal[g].ForeColor(), k.text);
    }
  }
  EXPECT_EQ(c().PictureList.BackColor(), k.back);
  for (const tk::Frame *frame : {&c().FrameGroupMenu, &c().FrameConfirmClearListB}) {
    EXPECT_EQ(frame->BackColor(), k.back);
    EXPECT_EQ(frame->ForeColor(), k.text);
  }
  EXPECT_EQ(c().LabelListCap.ForeColor(), k.accent);
  EXPECT_EQ(c().LabelEmptyList.ForeColor(), k.text);
  EXPECT_EQ(c().LabelConfirmClearListA.ForeColor(), k.text);
  // The second question label is silver in a dark theme and plum in a light one.
  EXPECT_EQ(c().LabelConfirmClearListB.ForeColor(), k.dark ? theme.ColorSilver : theme.ColorPlum);

  QStringList fixedTexts;
  // The label is printed with any failure so a wrong member can be found by its caption.
  c().LabelNoList.ForEach([&](int i, tk::Label &label) {
    fixedTexts << QString::number(i);
    EXPECT_EQ(label.ForeColor(), k.text) << label.Caption().toStdString();
  });
  // The expected indices skip 3, 5, 11 and others, so this string pins both how many members exist
  // and which ones.
  EXPECT_EQ(fixedTexts.join(','), "0,1,2,4,6,7,8,9,10,12,13,15,16,17,18,20,21,23,24,25,26,28,29,"
                                  "31,32,33,34,36,37,39,40,41,42,43,44,45,46");

  // Colours and pictures only: states, places and texts stay; the lower frame keeps its look
  // under its picture.
  EXPECT_EQ(LayoutOf(c()), before);
  // Clear stays disabled after painting. Painting changed its face but not its state.
  EXPECT_FALSE(c().ImageListClear[GroupProgram].Enabled());
  EXPECT_EQ(c().FrameConfirmClearListA.BackColor(), frameABack);
}

INSTANTIATE_TEST_SUITE_P(Themes, LaunchListPainting, ::testing::Values(LightTheme, DarkTheme));

// This test shows that the page's own rules still set faces by state after a painting.
TEST_F(LaunchListTest, ThePagesOwnRulesSetFacesByStateAgainAfterAPainting) {
  List(GroupFile, "Notes", "C:\\notes.txt");
  OpenPane();
  // Theme 5 is used here, which neither parameterised case paints in.
  int t = 5;
  ThemeCreate(p, t);
  // Right after painting, the program group's Open has the neutral face like every other button.
  // The click on the file group's Show then brings back the disabled face for Open and the green
  // face for the shown group.
  ASSERT_EQ(c().ImageListOpen[GroupProgram].Picture(), p.theme.PicMidUp[ButtonNeutral]);
  tk::test::Click(c().ImageShowList[GroupFile]);
  EXPECT_EQ(c().ImageListOpen[GroupProgram].Picture(), p.theme.PicMidDisabled);
  EXPECT_EQ(c().ImageShowList[GroupFile].Picture(), p.theme.PicMidUp[ButtonGreen]);
}

} // namespace
