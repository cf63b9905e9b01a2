// The command box holds the keyboard whenever the bar shows and is active, and while it shows
// the program's name the name is selected whenever the box takes the focus: the first key typed
// replaces it.

#include "tests/support/toolkit_driver.h"
#include "tests/windows/main/main_bar_fixture.h"
#include "windows/choose/frm_choose.h"

#include <QApplication>
#include <QTest>

namespace {

class CommandBoxFocus : public MainBarTest {
protected:
  CommandBoxFocus() { AddItem(GroupFile, "notes", "C:\\notes.txt"); }

  // The bar is the active window and its command box has the keyboard.
  ::testing::AssertionResult TypingGoesToTheCommandBox() {
    if (!QTest::qWaitForWindowActive(bar.widget()))
      return ::testing::AssertionFailure() << "the bar is not active";
    if (QApplication::focusWidget() != bar.TextMain.widget()->focusProxy())
      return ::testing::AssertionFailure() << "the command box does not have the keyboard";
    return ::testing::AssertionSuccess();
  }
  bool NameSelected() const {
    return bar.TextMain.Text() == "Pexolar" && bar.TextMain.SelStart() == 0 &&
           bar.TextMain.SelLength() == 7;
  }
};

TEST_F(CommandBoxFocus, AtStartTheFirstKeyTypedReplacesTheName) {
  Start();
  ASSERT_TRUE(TypingGoesToTheCommandBox());
  EXPECT_TRUE(NameSelected());
  tk::test::Type(bar.TextMain, "c/example");
  EXPECT_EQ(bar.TextMain.Text(), "c/example");
}

// A click into the name places no caret inside it, whether or not the box had the focus.
TEST_F(CommandBoxFocus, AClickIntoTheNameSelectsIt) {
  Start();
  ASSERT_TRUE(TypingGoesToTheCommandBox());
  for (const bool focused : {true, false}) {
    SCOPED_TRACE(focused ? "focused" : "not focused");
    if (!focused)
      bar.PictureNo.SetFocus();
    tk::test::Click(bar.TextMain, QPoint(30, 8));
    EXPECT_TRUE(NameSelected());
  }
  tk::test::Type(bar.TextMain, "c/example");
  EXPECT_EQ(bar.TextMain.Text(), "c/example");
}

TEST_F(CommandBoxFocus, TheDoubleClickStillEmptiesTheBox) {
  Start();
  tk::test::DoubleClick(bar.TextMain);
  EXPECT_EQ(bar.TextMain.Text(), "");
}

// Once the user typed, the box holds a command of his: taking the focus selects nothing.
TEST_F(CommandBoxFocus, ACommandBeingTypedIsNotSelected) {
  Start();
  ASSERT_TRUE(TypingGoesToTheCommandBox());
  tk::test::Type(bar.TextMain, "f-zz");
  bar.PictureNo.SetFocus();
  bar.TextMain.SetFocus();
  EXPECT_EQ(bar.TextMain.Text(), "f-zz");
  EXPECT_EQ(bar.TextMain.SelLength(), 0);
}

// The desktop hands the keyboard to the bar as it shows again (the offscreen platform keeps no
// account of that after a hide); the end-to-end tests type into it.
TEST_F(CommandBoxFocus, BackFromTheNotificationAreaTheCommandBoxIsTheFocusAtOnce) {
  Start();
  bar.PictureWeb_Click(); // the focus goes to the address box
  bar.PictureHide_Click();
  bar.TrayIconData.Activate(); // no tick of the watch yet
  EXPECT_TRUE(bar.TextMain.HasFocus());
}

TEST_F(CommandBoxFocus, ALaterStartBringsTheBarBackForTyping) {
  Start();
  bar.PictureWeb_Click(); // the focus goes to the address box
  tk::test::Type(bar.TextWebUrl, "example.org");
  ui.BringMainForward();
  EXPECT_TRUE(TypingGoesToTheCommandBox());
}

TEST_F(CommandBoxFocus, ClosingAPaneWithItsCloseButtonGivesTheKeyboardBack) {
  Start();
  struct Pane {
    int index;
    std::function<tk::Control &()> close;
  };
  const Pane panes[] = {
      {0, [&]() -> tk::Control & { return w.Browse().PictureAddCancel; }},
      {1, [&]() -> tk::Control & { return w.Browse().PictureAddCancel; }},
      {2, [&]() -> tk::Control & { return w.Choose().PictureHideList; }},
      {3, [&]() -> tk::Control & { return w.Choose().PictureHideCode; }},
      {4, [&]() -> tk::Control & { return w.Choose().PictureHideTool; }},
  };
  for (const Pane &pane : panes) {
    SCOPED_TRACE(pane.index);
    tk::test::Click(bar.PictureMenu[pane.index]);
    tk::Control &close = pane.close();
    close.ParentForm()->Show(); // the user works in the pane: it is the active window
    ASSERT_TRUE(QTest::qWaitForWindowActive(close.ParentForm()->widget()));
    tk::test::Click(close);
    EXPECT_EQ(p.windows.OpenPaneIndex, -1);
    EXPECT_TRUE(TypingGoesToTheCommandBox());
  }
}

} // namespace
