// Painting the Add Item / Open pane in a theme.

#include "assets/frm_back.h"
#include "assets/frm_but.h"
#include "tests/windows/browse/browse_fixture.h"
#include "windows/browse/frm_browse.h"
#include "windows/window_painting.h"

namespace {

// Each case gives a theme and the expected colour of the LabelAddCancel link.
struct PaintCase {
  int theme;
  tk::Color link; // "Click Me": a base colour by light or dark theme
};

// The theme's colour roles, once it is built.
struct Roles {
  // The six colour roles, read from p.theme after ThemeCreate, that the pane's controls are
  // compared against.
  tk::Color back, text, accent, boxBack, boxText, inertBack;
};

class BrowsePainting : public BrowsePaneTest, public ::testing::WithParamInterface<PaintCase> {
protected:
  // Paint builds the case's theme, which the tests expect to repaint the pane already open and set
  // up, then returns its roles.
  Roles Paint() {
    int t = GetParam().theme;
    ThemeCreate(p, t);
    const ThemeState &s = p.theme;
    return {s.ThemeColorBack,    s.ThemeColorText,    s.ThemeColorAccent,
            s.ThemeColorBoxBack, s.ThemeColorBoxText, s.ThemeColorInertBack};
  }
};

TEST_P(BrowsePainting, GivesEveryStepItsColourOrPicture) {
  const PaintCase k = GetParam();
  Open(0);
  // The Email type, a path and a name are set directly before painting, so the painting must
  // follow the type's enabled and locked states.
  browse().OptionBrowse[AddTypeEmail].setValue(true);
  browse().TextAddPath.setText("ann@example.org");
  browse().TextAddName.setText("Ann");
  const Roles c = Paint();

  // The pane's background comes from frmBack::ImageBack for the theme.
  EXPECT_EQ(browse().Picture(), frmBack::ImageBack(k.theme));
  for (const tk::Control *list : std::initializer_list<const tk::Control *>{
           &browse().DriveWork, &browse().DirWork, &browse().FileWork}) {
    EXPECT_EQ(list->ForeColor(), c.boxText);
  }
  EXPECT_EQ(browse().DriveWork.BackColor(), c.boxBack);
  EXPECT_EQ(browse().DirWork.BackColor(), c.boxBack);
  // Email disables the file list, so it takes the inert colour while the drive and folder lists
  // keep the box colour.
  EXPECT_EQ(browse().FileWork.BackColor(), c.inertBack) << "disabled for Email";
  for (const tk::TextBox *box : {&browse().TextAddPath, &browse().TextAddName}) {
    EXPECT_EQ(box->ForeColor(), c.boxText);
    EXPECT_EQ(box->BackColor(), c.boxBack) << "typed, and enabled";
  }
  EXPECT_EQ(browse().PictureAddCancel.Picture(), frmBut::ImageMX(k.theme));
  EXPECT_EQ(browse().LabelBrowseBack.ForeColor(), c.accent);
  EXPECT_EQ(browse().LabelAddSelectA.ForeColor(), c.text);
  EXPECT_EQ(browse().LabelOpen.BackColor(), c.back);
  EXPECT_EQ(browse().LabelOpen.ForeColor(), c.text);
  EXPECT_EQ(browse().PictureNo.BackColor(), c.back);
  EXPECT_EQ(browse().PictureBrowse.BackColor(), c.back);
  EXPECT_EQ(browse().FrameBrowseOption.BackColor(), c.back);
  EXPECT_EQ(browse().FrameBrowseOption.ForeColor(), c.accent);
  for (const tk::Frame *frame :
       {&browse().FrameFindPath, &browse().FrameAddPath, &browse().FrameAddToList,
        &browse().FrameHideWindow, &browse().FrameSelect}) {
    EXPECT_EQ(frame->BackColor(), c.back);
    EXPECT_EQ(frame->ForeColor(), c.text);
  }
  for (const tk::Label *hint : {&browse().LabelFindPath, &browse().LabelAddPath}) {
    EXPECT_EQ(hint->BackColor(), c.back);
    EXPECT_EQ(hint->ForeColor(), c.accent);
  }
  // Whatever their state: the pane's own handlers give the current face afterwards.
  EXPECT_TRUE(browse().PictureAddOK.Enabled());
  EXPECT_EQ(browse().PictureAddOK.Picture(), p.theme.PicMidDisabled);
  EXPECT_EQ(browse().PictureSelectOK.Picture(), p.theme.PicMidDisabled);
  EXPECT_EQ(browse().PictureFindPath.Picture(), p.theme.PicMidUp[ButtonGreen]);
  EXPECT_EQ(browse().LabelAddCancel.ForeColor(), k.link);
  // All six options are painted, the hidden sixth one included, and so are the five LabelNoUse
  // labels.
  for (int i = 0; i <= 5; ++i) {
    EXPECT_EQ(browse().OptionBrowse[i].BackColor(), c.back) << i;
    EXPECT_EQ(browse().OptionBrowse[i].ForeColor(), c.text) << i;
  }
  for (int i = 0; i <= 4; ++i)
    EXPECT_EQ(browse().LabelNoUse[i].ForeColor(), c.text) << i;
  EXPECT_FALSE(browse().OptionBrowse[5].Visible()) << "painting shows nothing";
  EXPECT_TRUE(messages.shown.empty());
}

// With the File type, the enabled file list takes the box colour, while the locked path box and
// the disabled name box take the inert ground.
TEST_P(BrowsePainting, BoxesAndListsThatTakeNoInputGetTheInertGround) {
  Open(0);
  browse().OptionBrowse[AddTypeFile].setValue(true);
  const Roles c = Paint();
  EXPECT_EQ(browse().FileWork.BackColor(), c.boxBack);
  EXPECT_EQ(browse().TextAddPath.BackColor(), c.inertBack) << "picked, not typed";
  EXPECT_EQ(browse().TextAddName.BackColor(), c.inertBack) << "disabled";
  EXPECT_EQ(browse().TextAddPath.ForeColor(), c.boxText);
}

// "Click Me" is green in the light themes, deeper on the silver of theme 0, and takes the accent
// in the dark ones.
INSTANTIATE_TEST_SUITE_P(Themes, BrowsePainting,
                         ::testing::Values(PaintCase{0, tk::RGB(0, 100, 0)},
                                           PaintCase{1, tk::RGB(0, 128, 0)},
                                           PaintCase{4, tk::RGB(0, 255, 0)},
                                           PaintCase{5, tk::RGB(170, 255, 170)}));

// Theme 7 is refused: ThemeApplyOnBrowse shows the bug message and leaves the pane's picture and
// colours as they were.
TEST_F(BrowsePaneTest, AThemeOutsideTheBanksPaintsNothingAndReportsTheBug) {
  Start();
  const tk::Picture panel = browse().Picture();
  const tk::Color before = browse().DirWork.BackColor();
  // ThemeColorBack is changed to (1, 2, 3), so any painting from p.theme would change the compared
  // colour.
  p.theme.ThemeColorBack = tk::RGB(1, 2, 3);
  messages.Answer(MessageReply::Cancel);

  int t = 7;
  ThemeApplyOnBrowse(p, browse(), t);

  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].key, "Pexolar:Bug:ThemeApplyOnBrowse");
  EXPECT_EQ(browse().Picture(), panel);
  EXPECT_EQ(browse().DirWork.BackColor(), before);
}

} // namespace
