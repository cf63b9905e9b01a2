// The keyboard focus: asked for in a hidden window, given when it shows; GotFocus and what it
// selects; Tab and Shift+Tab among the controls a person can reach; the window a modal window
// leaves active; a list showing its focus.

#include "tests/support/keyboard_focus.h"
#include "tests/support/modal_answers.h"
#include "tests/support/qt_printers.h"
#include "tests/support/toolkit_driver.h"

#include "toolkit/toolkit.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <map>

namespace {

// A window of 4800 x 2400 twips with a control of each kind that may or may not take Tab.
class TabProbe : public tk::Form {
public:
  TabProbe()
      : Back(*this, 120, 120, 2400, 600), First(Back, 120, 120, 1200, 300),
        Hidden(*this, 120, 840, 1200, 300), Disabled(*this, 1440, 840, 1200, 300),
        Beyond(*this, 5000, 120, 1200, 300), Names(*this, 120, 1200, 1200, 600),
        Button(*this, 2760, 120, 168, 168), Picture(*this, 3120, 120, 168, 168),
        Last(*this, 1440, 1200, 1200, 300) {
    Move(1200, 1200, 4800, 2400);
    Hidden.setVisible(false);
    Disabled.setEnabled(false);
    Names.AddItem(QStringLiteral("one"));
    Names.AddItem(QStringLiteral("two"));
    Button.setTabStop(true);
  }

  tk::PictureBox Back;  // a ground: no tab stop
  tk::TextBox First;    // inside the ground
  tk::TextBox Hidden;   // not shown
  tk::TextBox Disabled; // shown, not enabled
  tk::TextBox Beyond;   // beyond the window's right edge
  tk::ListBox Names;
  tk::PictureBox Button;  // a picture box the program made a tab stop
  tk::PictureBox Picture; // a picture box left as it is
  tk::TextBox Last;

  std::map<const tk::Control *, const char *> Named() const {
    return {{&Back, "Back"},         {&First, "First"},     {&Hidden, "Hidden"},
            {&Disabled, "Disabled"}, {&Beyond, "Beyond"},   {&Names, "Names"},
            {&Button, "Button"},     {&Picture, "Picture"}, {&Last, "Last"}};
  }
  const char *Name(const tk::Control *control) const {
    const auto names = Named();
    const auto found = names.find(control);
    return found != names.end() ? found->second : "nothing";
  }
};

struct TabCase {
  const char *start;
  const char *keys; // "T" Tab, "S" Shift+Tab, in order
  const char *reached;
};

void PrintTo(const TabCase &c, std::ostream *out) {
  *out << c.start << " " << c.keys << " -> " << c.reached;
}

class TabOrder : public ::testing::TestWithParam<TabCase> {};

TEST_P(TabOrder, ReachesOnlyShownEnabledTabStopsAndGoesRound) {
  TabProbe window;
  window.Show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.widget()));
  for (const auto &[control, name] : window.Named()) {
    if (std::string(name) == GetParam().start)
      const_cast<tk::Control *>(control)->SetFocus();
  }
  ASSERT_STREQ(window.Name(FocusedControl(window)), GetParam().start);
  for (const char *key = GetParam().keys; *key != '\0'; ++key)
    PressTab(window, *key == 'S');
  EXPECT_STREQ(window.Name(FocusedControl(window)), GetParam().reached);
}

INSTANTIATE_TEST_SUITE_P(
    Probe, TabOrder,
    ::testing::Values(TabCase{"First", "T", "Names"}, TabCase{"Names", "T", "Button"},
                      TabCase{"Button", "T", "Last"}, TabCase{"Last", "T", "First"},
                      TabCase{"First", "TTTT", "First"}, TabCase{"First", "S", "Last"},
                      TabCase{"Names", "SS", "Last"}, TabCase{"First", "TTSS", "First"},
                      // A ground the program focused, which Tab would not reach:
                      // Tab goes on from where it stands.
                      TabCase{"Back", "T", "First"}));

TEST(TabOrderAlone, ASingleTabStopKeepsTheFocus) {
  tk::Form window;
  window.Move(1200, 1200, 2400, 1200);
  tk::TextBox only(window, 120, 120, 1200, 300);
  tk::PictureBox ground(window, 120, 480, 1200, 300);
  window.Show();
  only.SetFocus();
  PressTab(window);
  EXPECT_EQ(FocusedControl(window), &only);
  PressTab(window, true);
  EXPECT_EQ(FocusedControl(window), &only);
}

class FocusWhenShown : public ::testing::Test {
protected:
  FocusWhenShown() {
    window.Move(1200, 1200, 2400, 1200);
    box.setText(QStringLiteral("Pexolar"));
    box.GotFocus = [this] {
      ++gotFocus;
      box.setSelStart(0);
      box.setSelLength(static_cast<int>(box.Text().size()));
    };
  }
  tk::Form window;
  tk::TextBox other{window, 120, 120, 1200, 300};
  tk::TextBox box{window, 120, 480, 1200, 300};
  int gotFocus = 0;
};

TEST_F(FocusWhenShown, FocusAskedWhileHiddenIsGivenWhenTheWindowShowsAndIsActive) {
  window.Load();
  box.SetFocus();
  EXPECT_EQ(gotFocus, 0);
  window.Show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.widget()));
  EXPECT_TRUE(box.HasFocus());
  EXPECT_EQ(QApplication::focusWidget(), box.widget()->focusProxy());
  EXPECT_EQ(gotFocus, 1);
  EXPECT_EQ(box.SelLength(), 7);
}

TEST_F(FocusWhenShown, AHiddenControlTakesNoFocus) {
  box.setVisible(false);
  window.Show();
  other.SetFocus();
  box.SetFocus();
  EXPECT_TRUE(other.HasFocus());
}

TEST_F(FocusWhenShown, GotFocusRunsForTabAndForAClickOnceTheCaretIsPlaced) {
  window.Show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.widget()));
  other.SetFocus();
  PressTab(window);
  EXPECT_EQ(gotFocus, 1);
  EXPECT_EQ(box.SelLength(), 7);

  other.SetFocus();
  tk::test::Click(box, QPoint(4, 6)); // the press alone would leave the caret at the start
  EXPECT_EQ(gotFocus, 2);
  EXPECT_EQ(box.SelStart(), 0);
  EXPECT_EQ(box.SelLength(), 7);
}

TEST(ModalFocus, TheWindowThatWasActiveIsActiveAgainAfterTheModalWindow) {
  tk::Form bar;
  bar.Move(1200, 1200, 2400, 600);
  tk::TextBox box(bar, 120, 120, 1200, 300);
  bar.Show();
  box.SetFocus();
  ASSERT_TRUE(QTest::qWaitForWindowActive(bar.widget()));

  tk::Form message;
  message.Move(1200, 2400, 2400, 2400);
  tk::test::ModalAnswers answers;
  answers.Next<tk::Form>([](tk::Form &shown) {
    ASSERT_TRUE(QTest::qWaitForWindowActive(shown.widget()));
    shown.Unload();
  });
  message.ShowModal();

  EXPECT_TRUE(QTest::qWaitForWindowActive(bar.widget()));
  EXPECT_EQ(QApplication::focusWidget(), box.widget()->focusProxy());
}

// A list with no entry chosen still shows the focus: a frame where its first row is.
TEST(ListFocus, AFocusedListShowsItsFocus) {
  tk::Form window;
  window.Move(1200, 1200, 2400, 2400);
  tk::ListBox list(window, 120, 120, 1800, 1200);
  tk::TextBox box(window, 120, 1440, 1200, 300);
  list.AddItem(QStringLiteral("one"));
  list.AddItem(QStringLiteral("two"));
  window.Show();
  box.SetFocus();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.widget()));
  const QImage without = tk::test::Grab(list);
  list.SetFocus();
  const QImage with = tk::test::Grab(list);
  ASSERT_EQ(without.size(), with.size());
  int changedRows = 0;
  for (int y = 0; y < with.height(); ++y) {
    for (int x = 0; x < with.width(); ++x) {
      if (with.pixel(x, y) != without.pixel(x, y)) {
        ++changedRows;
        EXPECT_LT(y, with.height() / 2) << "the frame lies on the first row";
        break;
      }
    }
  }
  EXPECT_GT(changedRows, 0) << "the focus shows nowhere";
}

} // namespace
