// Text boxes beyond the shared contract: multi-line text in the program's CR LF terms, locked
// boxes, drops, and edits the desktop makes itself.

#include "tests/support/qt_printers.h"
#include "tests/support/toolkit_driver.h"

#include "toolkit/toolkit.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <ostream>
#include <stdexcept>

namespace {

class BoxWindow : public tk::Form {
public:
  // Change appends the full text, so changes lists the text after each Change.
  BoxWindow() : TextBox1(*this, 120, 120, 2400, 1200) {
    Move(1200, 1200, 2640, 1440);
    TextBox1.Change = [this] { changes << TextBox1.Text(); };
  }
  tk::TextBox TextBox1;
  QStringList changes;
};

// Shows the window before each test. box refers to the window's box and is bound after window
// because it is declared after it.
class TextBoxTest : public ::testing::Test {
protected:
  void SetUp() override { window.Show(); }
  BoxWindow window;
  tk::TextBox &box = window.TextBox1;
};

// In multi-line text each line break counts as two characters, CR and LF; in "ab\r\ncd" the c sits
// at 4, so start 4 with length 2 selects "cd".
TEST_F(TextBoxTest, MultiLineTextCountsEachLineBreakAsCrLf) {
  box.setMultiLine(true);
  box.setText(QStringLiteral("ab\r\ncd"));
  EXPECT_EQ(box.Text(), QStringLiteral("ab\r\ncd"));
  box.setSelStart(4);
  box.setSelLength(2);
  EXPECT_EQ(box.SelText(), QStringLiteral("cd"));
  box.setSelStart(6);
  // Typing Enter at 6 inserts CR LF; after the x the caret is at 6 + 2 + 1 = 9.
  tk::test::Type(box, QStringLiteral("\rx"));
  EXPECT_EQ(box.Text(), QStringLiteral("ab\r\ncd\r\nx"));
  EXPECT_EQ(box.SelStart(), 9);
}

// Turning on multi-line and scroll bars keeps the text and raises no Change, so only setText's
// Change is logged.
TEST_F(TextBoxTest, SwitchingToMultiLineKeepsTheText) {
  box.setText(QStringLiteral("kept"));
  box.setMultiLine(true);
  box.setScrollBars(2);
  EXPECT_EQ(box.Text(), QStringLiteral("kept"));
  EXPECT_EQ(window.changes, QStringList({"kept"}));
}

// Enter in a one-line box inserts nothing and raises no Change.
TEST_F(TextBoxTest, EnterTypesNothingIntoAOneLineBox) {
  box.setText(QStringLiteral("ab"));
  tk::test::Type(box, QStringLiteral("\r"));
  EXPECT_EQ(box.Text(), QStringLiteral("ab"));
  EXPECT_EQ(window.changes, QStringList({"ab"}));
}

// KeyPress runs for x and for backspace, yet a locked box changes neither its text nor the Change
// log.
TEST_F(TextBoxTest, ALockedBoxHearsKeysButKeepsItsText) {
  int keys = 0;
  box.KeyPress = [&keys](int &) { ++keys; };
  box.setText(QStringLiteral("fixed"));
  box.setLocked(true);
  tk::test::Type(box, QStringLiteral("x\b"));
  EXPECT_EQ(keys, 2);
  EXPECT_EQ(box.Text(), QStringLiteral("fixed"));
  EXPECT_EQ(window.changes, QStringList({"fixed"}));
}

// Delete at 0 removes the a, giving "bc", and pasting at 2 gives "bcX"; each of these desktop
// edits raises Change.
TEST_F(TextBoxTest, EditsTheDesktopMakesRunChange) {
  box.setText(QStringLiteral("abc"));
  box.setSelStart(0);
  tk::test::PressKey(box, Qt::Key_Delete);
  EXPECT_EQ(box.Text(), QStringLiteral("bc"));
  QApplication::clipboard()->setText(QStringLiteral("X"));
  box.setSelStart(2);
  tk::test::PressKey(box, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(window.changes, QStringList({"abc", "bc", "bcX"}));
}

TEST_F(TextBoxTest, TheMouseOnTheEditorReachesTheBoxInItsOwnTwips) {
  QStringList events;
  // X and Y arrive in twips.
  box.MouseDown = [&events](int, int, int X, int Y) {
    events << QStringLiteral("MouseDown %1 %2").arg(X).arg(Y);
  };
  box.DblClick = [&events, this] {
    events << QStringLiteral("DblClick");
    box.setText(QString());
  };
  box.setText(QStringLiteral("p-Notepad"));
  tk::test::Press(box, QPoint(10, 5));
  tk::test::Release(box, QPoint(10, 5));
  tk::test::DoubleClick(box);
  // The press at 10,5 pixels gives 120,60 twips at 12 per pixel. The double click's press gives
  // 1200,600, the middle of the 2400 by 1200 twip box, and DblClick then clears the text.
  EXPECT_EQ(events, QStringList({"MouseDown 120 60", "MouseDown 1200 600", "DblClick"}));
  EXPECT_EQ(box.Text(), QString());
}

// KeyDown reaches the focused box only; the form's own KeyDown does not see the key.
TEST_F(TextBoxTest, KeysStayWithTheFocusedControl) {
  QList<int> boxKeys;
  QList<int> formKeys;
  box.KeyDown = [&boxKeys](int &KeyCode, int) { boxKeys << KeyCode; };
  window.KeyDown = [&formKeys](int &KeyCode, int) { formKeys << KeyCode; };
  box.SetFocus();
  // Waits until the window is active, so the key goes to a control that really has focus.
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.widget()));
  tk::test::PressKey(box, Qt::Key_F5); // the editor leaves F5 unused
  // 116 is the KeyCode the box reports for F5.
  EXPECT_EQ(boxKeys, QList<int>({116}));
  EXPECT_TRUE(formKeys.isEmpty());
}

// start and length are the values requested; selStart and selected are what must read back.
struct SelectionCase {
  const char *name;
  bool multiLine;
  const char *text;
  int start;
  int length;
  int selStart;
  const char *selected;
};

std::ostream &operator<<(std::ostream &out, const SelectionCase &c) { return out << c.name; }

class TextSelection : public ::testing::TestWithParam<SelectionCase> {};

// A length past the end is cut at the end, and a start past the end moves to the text's length;
// SelLength then equals the length of the selected text.
TEST_P(TextSelection, ASelectionPastTheEndEndsAtTheEnd) {
  BoxWindow window;
  window.Show();
  tk::TextBox &box = window.TextBox1;
  box.setMultiLine(GetParam().multiLine);
  box.setText(QString::fromLatin1(GetParam().text));
  box.setSelStart(GetParam().start);
  box.setSelLength(GetParam().length);
  EXPECT_EQ(box.SelStart(), GetParam().selStart);
  EXPECT_EQ(box.SelText(), QString::fromLatin1(GetParam().selected));
  EXPECT_EQ(box.SelLength(), static_cast<int>(box.SelText().size()));
}

constexpr int Huge = std::numeric_limits<int>::max();

// Start 2 in "ab\r\ncd" with any longer length selects "\r\ncd", 4 characters, and start 50
// becomes 6, the length of the text with its CR LF.
INSTANTIATE_TEST_SUITE_P(
    Boxes, TextSelection,
    ::testing::Values(SelectionCase{"OneLineHugeLength", false, "abcd", 1, Huge, 1, "bcd"},
                      SelectionCase{"MultiLineHugeLength", true, "ab\r\ncd", 2, Huge, 2, "\r\ncd"},
                      SelectionCase{"MultiLineLongLength", true, "ab\r\ncd", 1, 100, 1, "b\r\ncd"},
                      SelectionCase{"StartPastTheEnd", true, "ab\r\ncd", 50, Huge, 6, ""}),
    [](const ::testing::TestParamInfo<SelectionCase> &param) {
      return std::string(param.param.name);
    });

// A negative start or length throws std::out_of_range.
TEST_F(TextBoxTest, SelStartBelowZeroIsAnError) {
  EXPECT_THROW(box.setSelStart(-1), std::out_of_range);
  EXPECT_THROW(box.setSelLength(-1), std::out_of_range);
}

struct DesktopEditCase {
  const char *name;
  std::function<void(tk::TextBox &)> edit;
  const char *text;
};

std::ostream &operator<<(std::ostream &out, const DesktopEditCase &c) { return out << c.name; }

class FailingChange : public ::testing::TestWithParam<DesktopEditCase> {};

// A Change handler that throws during an edit the desktop makes is kept within that edit: nothing
// reaches the caller, and the edit still takes effect.
TEST_P(FailingChange, StaysInsideTheDesktopEdit) {
  BoxWindow window;
  window.Show();
  tk::TextBox &box = window.TextBox1;
  // Drop mode 2 lets the Dropped case take its text.
  box.setOLEDropMode(2);
  box.setText(QStringLiteral("ab"));
  box.setSelStart(0);
  box.Change = [] { throw std::runtime_error("a handler failed"); };
  EXPECT_NO_THROW(GetParam().edit(box));
  EXPECT_EQ(box.Text(), QString::fromLatin1(GetParam().text));
}

// With the caret at 0, typing and pasting insert before "ab", Delete removes the a, and a drop
// gives "abz".
INSTANTIATE_TEST_SUITE_P(
    Edits, FailingChange,
    ::testing::Values(
        DesktopEditCase{"Typed", [](tk::TextBox &b) { tk::test::Type(b, QStringLiteral("x")); },
                        "xab"},
        DesktopEditCase{"Deleted", [](tk::TextBox &b) { tk::test::PressKey(b, Qt::Key_Delete); },
                        "b"},
        DesktopEditCase{"Pasted",
                        [](tk::TextBox &b) {
                          QApplication::clipboard()->setText(QStringLiteral("y"));
                          tk::test::PressKey(b, Qt::Key_V, Qt::ControlModifier);
                        },
                        "yab"},
        DesktopEditCase{"Dropped",
                        [](tk::TextBox &b) { tk::test::DropText(b, QStringLiteral("z")); }, "abz"}),
    [](const ::testing::TestParamInfo<DesktopEditCase> &param) {
      return std::string(param.param.name);
    });

struct DropCase {
  const char *name;
  std::function<void(tk::TextBox &)> prepare;
  bool taken;
};

class TextDrop : public ::testing::TestWithParam<DropCase> {};

// A drop either changes the text once with one Change, as typing would, or is refused with no
// change and no Change.
TEST_P(TextDrop, ChangesTheTextAsTypingDoesOrNotAtAll) {
  BoxWindow window;
  window.Show();
  window.TextBox1.setText(QStringLiteral("www."));
  // Clears the Change from setText, so only the drop's Change can show.
  window.changes.clear();
  GetParam().prepare(window.TextBox1);
  // DropText reports whether the box took the drop.
  const bool taken = tk::test::DropText(window.TextBox1, QStringLiteral("example.org"));
  EXPECT_EQ(taken, GetParam().taken);
  if (GetParam().taken) {
    EXPECT_EQ(window.TextBox1.Text(), QStringLiteral("www.example.org"));
    EXPECT_EQ(window.changes, QStringList({"www.example.org"}));
  } else {
    EXPECT_EQ(window.TextBox1.Text(), QStringLiteral("www."));
    EXPECT_TRUE(window.changes.isEmpty());
  }
}

// Only drop mode 2 takes a drop, in one-line and multi-line boxes alike; without it, or when the
// box is locked or disabled, the drop is refused.
INSTANTIATE_TEST_SUITE_P(
    Boxes, TextDrop,
    ::testing::Values(DropCase{"Automatic", [](tk::TextBox &b) { b.setOLEDropMode(2); }, true},
                      DropCase{"MultiLine",
                               [](tk::TextBox &b) {
                                 b.setMultiLine(true);
                                 b.setOLEDropMode(2);
                               },
                               true},
                      DropCase{"NoDropMode", [](tk::TextBox &) {}, false},
                      DropCase{"Locked",
                               [](tk::TextBox &b) {
                                 b.setOLEDropMode(2);
                                 b.setLocked(true);
                               },
                               false},
                      DropCase{"Disabled",
                               [](tk::TextBox &b) {
                                 b.setOLEDropMode(2);
                                 b.setEnabled(false);
                               },
                               false}),
    [](const ::testing::TestParamInfo<DropCase> &param) { return std::string(param.param.name); });

} // namespace
