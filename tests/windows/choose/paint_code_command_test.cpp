// Painting the pane window's Code And Command page in a light and a dark theme: the page's
// colours, the close button's face, the red box left as designed, and nothing but colours.

#include "assets/frm_back.h"
#include "assets/frm_but.h"
#include "tests/windows/choose/code_command_fixture.h"
#include "tests/windows/choose/painting_cases.h"
#include "windows/choose/frm_choose.h"

#include <initializer_list>

namespace {

class CodeCommandPainting : public CodeCommandTest,
                            public ::testing::WithParamInterface<ThemeCase> {};

TEST_P(CodeCommandPainting, GivesThePageItsColoursAndLeavesTheRedBox) {
  const ThemeCase &k = GetParam();
  OpenPane();
  c().ComboCode1st.setListIndex(0);
  c().ComboCode2nd.setListIndex(0);
  const Layout before = LayoutOf(c());
  const QString example = c().TextCommand.Text();
  // The theme index is passed to ThemeCreate through a local variable, not through the const
  // case's field.
  int t = k.t;
  ThemeCreate(p, t);
  ASSERT_TRUE(messages.shown.empty());
  // A wrong colour table stops the run here, once, instead of failing on every control below.
  ASSERT_EQ(p.theme.ThemeColorBack, k.back);

  EXPECT_EQ(c().Picture(), frmBack::ImageBack(k.t));
  EXPECT_EQ(c().PictureNo.BackColor(), k.back);
  EXPECT_EQ(c().PictureHideCode.Picture(), frmBut::ImageMX(k.t));
  EXPECT_EQ(c().PictureCode.BackColor(), k.back);
  EXPECT_EQ(c().LabelCaption.ForeColor(), k.accent);
  EXPECT_EQ(c().LabelCommand.BackColor(), k.back);
  EXPECT_EQ(c().LabelCommand.ForeColor(), k.accent);
  // Text boxes and combos take the text colour, not the accent colour.
  for (const tk::Control *box : std::initializer_list<const tk::Control *>{
           &c().TextCode1st, &c().TextCode2nd, &c().TextCommand, &c().ComboCode1st,
           &c().ComboCode2nd, &c().ComboNameATask, &c().ComboNameCP, &c().ComboNameDir,
           &c().ComboNameEmail}) {
    EXPECT_EQ(box->BackColor(), k.back);
    EXPECT_EQ(box->ForeColor(), k.text);
  }

  QStringList plain, bold, codes;
  c().LabelNoCode.ForEach([&](int i, tk::Label &label) {
    plain << QString::number(i);
    EXPECT_EQ(label.ForeColor(), k.text) << i;
    if (i >= 11) {
      EXPECT_EQ(label.BackColor(), k.back) << i;
    }
  });
  // The bold labels take the accent colour. Only members 0 and 1 have their back colour checked.
  c().LabelNoCodeB.ForEach([&](int i, tk::Label &label) {
    bold << QString::number(i);
    EXPECT_EQ(label.ForeColor(), k.accent) << i;
    if (i <= 1) {
      EXPECT_EQ(label.BackColor(), k.back) << i;
    }
  });
  c().LabelCode.ForEach([&](int i, tk::Label &label) {
    codes << QString::number(i);
    EXPECT_EQ(label.ForeColor(), k.accent) << i;
  });
  // These joined index lists fix the arrays at 15 plain labels, 3 bold labels and 4 code labels,
  // so adding or removing a member fails here.
  EXPECT_EQ(plain.join(','), "0,1,2,3,4,5,6,7,8,9,10,11,12,13,14");
  EXPECT_EQ(bold.join(','), "0,1,2");
  EXPECT_EQ(codes.join(','), "0,1,2,3");

  // The lines stay pure red in both themes. This is the red box left as designed.
  c().LineNoUse.ForEach(
      [&](int i, tk::Line &line) { EXPECT_EQ(line.BorderColor(), tk::RGB(255, 0, 0)) << i; });

  // Colours and pictures only: states, places, texts and choices stay.
  EXPECT_EQ(LayoutOf(c()), before);
  EXPECT_EQ(c().TextCommand.Text(), example);
  EXPECT_EQ(c().ComboCode1st.ListIndex(), 0);
  EXPECT_EQ(c().ComboNameCP.ListIndex(), 0);
}

// The cases are LightTheme (theme 1) and DarkTheme (theme 4).
INSTANTIATE_TEST_SUITE_P(Themes, CodeCommandPainting, ::testing::Values(LightTheme, DarkTheme));

} // namespace
