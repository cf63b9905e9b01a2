// The Open pane's open button, and the ways the pane closes: its close button and link, Enter on
// the close button, and a close by the window manager; with their faces and colours.

#include "assets/frm_but.h"
#include "tests/support/toolkit_driver.h"
#include "tests/windows/browse/browse_fixture.h"
#include "windows/browse/frm_browse.h"
#include "windows/choose/frm_choose.h"

#include <QWidget>

#include <functional>

namespace {

// Every test here starts with two files in the fake folders: a plain name, and one that mixes a
// semicolon, a space, a dollar sign and parentheses, which must reach the launcher unchanged.
class OpenPane : public BrowsePaneTest {
protected:
  OpenPane() {
    folders.PutFile("C:\\Docs\\a;b $(x).txt");
    folders.PutFile("C:\\Docs\\report.txt");
  }
};

TEST_F(OpenPane, OpensTheChosenFileAsItIsNamedAfterClosingThePanes) {
  // The always-on-top option is set so the test can see the on-top timer come back on once the
  // panes close.
  p.settings.OptionAlwaysOnTop = 1;
  // The bar starts with its top at 3000, far below this 600-high work area, so opening pane 1 has
  // to move it, and the assertion below confirms that old top was saved.
  SetWorkArea(0, 0, 1920, 600); // the pane fits neither below nor above: the bar moves up
  Start(1200, 3000);
  bar.PictureMenu_Click(1);
  ASSERT_EQ(p.windows.MainTopBeforePane, 3000);
  PickFile("C:\\Docs\\a;b $(x).txt");
  bar.TextMain.setText("left");
  // Clearing the launcher's calls leaves only the launch made by the open button to compare.
  fake.launcher.calls.clear();

  tk::test::Click(browse().PictureSelectOK);

  EXPECT_EQ(fake.launcher.calls,
            std::vector<platform::fake::Call>({{"ShellOpen", "C:\\Docs\\a;b $(x).txt"}}));
  // After the click, neither this pane nor the Choose window is shown, the open pane index is back
  // to -1, and the saved top is restored to the bar and then cleared to -1.
  EXPECT_FALSE(browse().Visible());
  EXPECT_FALSE(w.Choose().Visible());
  EXPECT_EQ(p.windows.OpenPaneIndex, -1);
  EXPECT_EQ(bar.Top(), 3000);
  EXPECT_EQ(p.windows.MainTopBeforePane, -1);
  EXPECT_TRUE(bar.TimerOnTop.Enabled());
  EXPECT_TRUE(bar.TextMain.HasFocus());
  // The "left" set before the click is gone, so closing the panes also empties the bar's text box.
  EXPECT_TRUE(bar.TextMain.Text().isEmpty());
  EXPECT_TRUE(messages.shown.empty());
}

TEST_F(OpenPane, AFileThatIsGoneIsNamedWithoutABugOffer) {
  Open(1);
  PickFile("C:\\Docs\\report.txt");
  // The fake launcher is made to return 2, which the test expects to be reported as
  // MessageTargetNotFound naming the path, not as a bug.
  fake.launcher.shellOpenResult = 2;
  // One OK answer is queued for the single message box, which the test expects to be shown.
  messages.Answer(MessageReply::OK);
  browse().PictureSelectOK_Click();
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].key, "MessageTargetNotFound");
  EXPECT_TRUE(messages.shown[0].text.contains("C:\\Docs\\report.txt"));
  EXPECT_FALSE(browse().Visible()) << "the panes closed first";
}

// Each case names the generated test, gives the pane to open (0 or 1) and the action that closes
// it.
struct CloseCase {
  const char *name;
  int pane;
  std::function<void(frmBrowse &)> close;
};

class Closing : public BrowsePaneTest, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(Closing, ClosesThePaneThroughTheBarAndKeepsTheWindowLoaded) {
  const CloseCase c = GetParam();
  p.settings.OptionAlwaysOnTop = 1;
  Open(c.pane);
  // While a pane is open the on-top timer is off; the checks below expect it on again after the
  // close.
  ASSERT_FALSE(bar.TimerOnTop.Enabled());

  // The address of the built pane is kept so reopening can be checked to reuse the same object.
  const frmBrowse *made = w.MadeBrowse();
  c.close(browse());

  EXPECT_FALSE(browse().Visible());
  EXPECT_TRUE(browse().Loaded());
  EXPECT_EQ(p.windows.OpenPaneIndex, -1);
  EXPECT_EQ(p.windows.PendingMenuRequest, -1);
  EXPECT_TRUE(bar.TimerOnTop.Enabled());
  // Pressing the same menu entry again must show the pane, proving the close left no pane index or
  // pending request behind.
  bar.PictureMenu_Click(c.pane);
  EXPECT_TRUE(browse().Visible()) << "the next press opens it again";
  EXPECT_EQ(w.MadeBrowse(), made) << "not made anew";
}

// The name generator turns each case's name into the test's suffix, so the names must be unique
// and usable as identifiers.
INSTANTIATE_TEST_SUITE_P(
    Browse, Closing,
    ::testing::Values(
        CloseCase{"CloseButton", 0, [](frmBrowse &b) { tk::test::Click(b.PictureAddCancel); }},
        CloseCase{"Link", 0, [](frmBrowse &b) { tk::test::Click(b.LabelAddCancel); }},
        CloseCase{"EnterOnTheCloseButton", 1,
                  [](frmBrowse &b) { tk::test::Type(b.PictureAddCancel, "\r"); }},
        CloseCase{"WindowManagerAddItem", 0, [](frmBrowse &b) { b.widget()->close(); }},
        CloseCase{"WindowManagerOpen", 1, [](frmBrowse &b) { b.widget()->close(); }}),
    [](const ::testing::TestParamInfo<CloseCase> &param) { return std::string(param.param.name); });

// Only Enter closes the pane: a space, the letter a and Escape typed on the close button leave it
// shown.
TEST_F(BrowsePaneTest, OtherKeysOnTheCloseButtonDoNothing) {
  Open(0);
  tk::test::Type(browse().PictureAddCancel, " a\x1b");
  EXPECT_TRUE(browse().Visible());
}

// Each case gives a theme and the link colour expected with the mouse over the link and away from
// it.
struct FaceCase {
  int theme;
  tk::Color hover;
  tk::Color away;
};

class CloseFaces : public BrowsePaneTest, public ::testing::WithParamInterface<FaceCase> {};

TEST_P(CloseFaces, TheCloseButtonAndLinkShowTheThemesLooks) {
  const FaceCase c = GetParam();
  int t = c.theme;
  ThemeCreate(p, t);
  Open(0);

  // A press shows the star face; releasing at (-40, 40), outside the button, brings the X face
  // back without closing the pane.
  tk::test::Press(browse().PictureAddCancel);
  EXPECT_EQ(browse().PictureAddCancel.Picture(), frmBut::ImageMStar(c.theme));
  tk::test::Release(browse().PictureAddCancel, QPoint(-40, 40)); // away from it: no click
  EXPECT_TRUE(browse().Visible());
  EXPECT_EQ(browse().PictureAddCancel.Picture(), frmBut::ImageMX(c.theme));

  tk::test::MoveMouse(browse().LabelAddCancel);
  EXPECT_EQ(browse().LabelAddCancel.ForeColor(), c.hover);
  // Moving onto FrameHideWindow at (4, 4) takes the mouse off the link, which must return to its
  // away colour.
  tk::test::MoveMouse(browse().FrameHideWindow, QPoint(4, 4));
  EXPECT_EQ(browse().LabelAddCancel.ForeColor(), c.away);
}

// Themes 0 and 1 share the hover colour and differ only in the away colour; themes 2 and 6 share
// the away colour and differ in the hover colour.
INSTANTIATE_TEST_SUITE_P(Themes, CloseFaces,
                         ::testing::Values(FaceCase{0, tk::RGB(30, 30, 160), tk::RGB(0, 100, 0)},
                                           FaceCase{1, tk::RGB(30, 30, 160), tk::RGB(0, 128, 0)},
                                           // pale yellow where olive yellow cannot be read
                                           FaceCase{2, tk::RGB(255, 255, 128), tk::RGB(0, 255, 0)},
                                           FaceCase{5, tk::RGB(255, 255, 128),
                                                    tk::RGB(170, 255, 170)},
                                           FaceCase{6, tk::RGB(192, 192, 0), tk::RGB(0, 255, 0)}));

} // namespace
