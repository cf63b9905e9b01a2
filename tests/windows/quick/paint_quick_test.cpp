// Painting the QuickLauncher in a theme: the strips, the fixed faces, and the faces that follow the
// lists and the window's state, without touching its page.

#include "assets/frm_hid.h"
#include "core/theme/theme_model.h"
#include "tests/windows/quick/quick_fixture.h"
#include "windows/quick/frm_quick.h"
#include "windows/window_painting.h"

namespace {

class QuickPainting : public QuickTest, public ::testing::WithParamInterface<int> {};

// The Program group's second page of a 25-item list shows with its fifth item launched, the
// window is a stub with its top row only: every step of the painting shows.
TEST_P(QuickPainting, PaintsEveryStepAndLeavesThePageAsItWas) {
  const int t = GetParam();
  Fill(GroupProgram, 25);
  Fill(GroupEmail, 2);
  ShowQuick();
  Choose(GroupProgram);
  tk::test::Click(quick().ImageQuickForward);
  tk::test::Click(quick().ImageQuick[4]);
  quick().ImageQuickHeight_Click();
  tk::test::Click(quick().ImageQuick[3]);
  quick().ImageQuickZero_Click();
  const QString showing = quick().LabelQuickShowing.Caption();

  ThemeCreate(p, t);

  const ThemeState &theme = p.theme;
  EXPECT_EQ(quick().BackColor(), theme.ThemeColorBack);
  EXPECT_EQ(quick().PictureZeroBack.Picture(), frmHid::ImageBackZero(t));
  EXPECT_EQ(quick().PictureTotalBack.Picture(), frmHid::ImageBackZero(t));
  EXPECT_EQ(quick().PictureBrowseBack.Picture(), frmHid::ImageQBackS(t));
  EXPECT_EQ(quick().PictureTypeBack.Picture(), frmHid::ImageQBackS(t));
  EXPECT_EQ(quick().PictureChoiceBack.Picture(), frmHid::ImageQBackM(t));
  EXPECT_EQ(quick().PictureRangeBack.Picture(), frmHid::ImageQBackM(t));
  EXPECT_EQ(quick().PictureQuickBack.Picture(), frmHid::ImageQBackB(t));
  EXPECT_EQ(quick().PictureIndexBack.Picture(), frmHid::ImageQBackB(t));
  EXPECT_EQ(quick().ImageQuickZero.Picture(), theme.PicMidUp[ButtonRed]);
  EXPECT_EQ(quick().ImageQuickHeight.Picture(), theme.PicToggleOff);
  EXPECT_EQ(quick().ImageHideQuick.Picture(), theme.PicSmallUp[ButtonYellow]);
  EXPECT_EQ(quick().ImageQuickHeightA.Picture(), theme.PicSmallUp[ButtonYellow]);
  EXPECT_EQ(quick().ImageQuickForward.Picture(), frmBut::ImageMForward(t)) << "also while disabled";
  EXPECT_EQ(quick().ImageQuickBack.Picture(), frmBut::ImageMBackward(t));
  EXPECT_EQ(quick().ImageQuickSelected.Picture(), theme.PicQuickChoice[GroupProgram]);
  EXPECT_EQ(quick().LabelQuickTotal.ForeColor(), theme.ThemeColorText);
  EXPECT_EQ(quick().LabelQuickShowing.ForeColor(), theme.ThemeColorText);

  EXPECT_EQ(quick().ImageQuickChoice[GroupProgram].Picture(),
            frmBut::ImageMQSelected(GroupProgram));
  EXPECT_EQ(quick().ImageQuickChoice[GroupEmail].Picture(), theme.PicQuickChoice[GroupEmail]);
  for (const int empty : {GroupFile, GroupFolder, GroupWebURL})
    EXPECT_EQ(quick().ImageQuickChoice[empty].Picture(), frmBut::ImageMStar(t)) << empty;

  for (int j = 0; j < QuickPageSize; ++j) {
    SCOPED_TRACE(j);
    EXPECT_EQ(quick().LabelQIndex[j].ForeColor(), theme.ThemeColorText);
    // The buttons that open an item wear their group's face; the launched ones and the empty
    // slots beyond the list's end keep the star.
    EXPECT_EQ(quick().ImageQuick[j].Picture(),
              j < 3 ? theme.PicMidUp[ButtonGreen] : frmBut::ImageMStar(t));
    EXPECT_EQ(quick().ImageQuick[j].Enabled(), j < 3) << "both launched buttons stay disabled";
  }
  EXPECT_EQ(quick().LabelQuickShowing.Caption(), showing);
  EXPECT_EQ(quick().LabelQIndex[0].Caption(), "21");
  EXPECT_FALSE(quick().ImageQuickForward.Enabled());
  EXPECT_TRUE(quick().ImageQuickBack.Enabled());
  EXPECT_TRUE(messages.shown.empty());
}

INSTANTIATE_TEST_SUITE_P(Quick, QuickPainting, ::testing::Values(0, 4)); // a light and a dark one

struct BeforeFirstPageCase {
  int option;   // the default group the window was loaded with
  bool starred; // the mark shows the star; else the default group's face
};

class BeforeFirstPage : public QuickTest,
                        public ::testing::WithParamInterface<BeforeFirstPageCase> {};

// Before a page was ever built the mark follows the group the window was loaded with; the item
// buttons are all empty slots yet.
TEST_P(BeforeFirstPage, PaintsTheLoadedGroupOrTheStarWithNoButtonLaunched) {
  const BeforeFirstPageCase c = GetParam();
  Fill(GroupFolder, 2);
  p.settings.OptionQuickDefaultItem = c.option;
  Start();
  ThemeCreate(p, 3);
  const tk::Picture &star = frmBut::ImageMStar(3);
  EXPECT_EQ(quick().ImageQuickSelected.Picture(),
            c.starred ? star : p.theme.PicQuickChoice[GroupFolder]);
  for (int j = 0; j < QuickPageSize; ++j)
    EXPECT_EQ(quick().ImageQuick[j].Picture(), star) << j;
  EXPECT_EQ(quick().ImageQuickChoice[GroupFolder].Picture(), p.theme.PicQuickChoice[GroupFolder]);
  EXPECT_EQ(quick().ImageQuickChoice[GroupEmail].Picture(), star);
  EXPECT_EQ(quick().ImageQuickZero.Picture(), p.theme.PicMidUp[ButtonGreen]);
  EXPECT_EQ(quick().ImageQuickHeight.Picture(), p.theme.PicToggleOn);
  EXPECT_TRUE(messages.shown.empty());
}

INSTANTIATE_TEST_SUITE_P(Quick, BeforeFirstPage,
                         ::testing::Values(BeforeFirstPageCase{GroupFolder, false},
                                           BeforeFirstPageCase{QuickGroupNone, true},
                                           BeforeFirstPageCase{9, true}));

TEST_F(QuickTest, AShownGroupEmptiedElsewhereIsPaintedWithTheStar) {
  Fill(GroupWebURL, 3);
  Fill(GroupFile, 1);
  ShowQuick();
  Choose(GroupWebURL);
  p.lists.ListItem[GroupWebURL].Clear();
  ThemeCreate(p, 5);
  EXPECT_EQ(quick().ImageQuickSelected.Picture(), frmBut::ImageMStar(5));
  EXPECT_EQ(quick().ImageQuickChoice[GroupWebURL].Picture(), frmBut::ImageMStar(5));
  for (int j = 0; j < QuickPageSize; ++j)
    EXPECT_EQ(quick().ImageQuick[j].Picture(), frmBut::ImageMStar(5)) << j;
}

TEST_F(QuickTest, AFailedPaintingIsReportedAndKeepsWhatWasPaintedBefore) {
  Fill(GroupFile, 1);
  ShowQuick();
  const tk::Picture strip = quick().PictureZeroBack.Picture();
  p.theme.ThemeColorBack = tk::RGB(1, 2, 3);
  messages.Answer(MessageReply::Cancel);

  ThemeApplyOnQuick(p, quick(), 7); // no bank holds a picture for it

  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].key, "Pexolar:Bug:ThemeApplyOnQuick");
  EXPECT_EQ(quick().BackColor(), tk::RGB(1, 2, 3)) << "painted before the failure";
  EXPECT_EQ(quick().PictureZeroBack.Picture(), strip) << "left as it was";
}

} // namespace
