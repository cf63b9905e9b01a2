// The behaviour the program's windows rely on, one case per rule, each on a fresh shown window.

#include "tests/support/modal_answers.h"
#include "tests/support/qt_printers.h"
#include "tests/support/toolkit_driver.h"
#include "tests/toolkit/probe_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QInputMethodEvent>
#include <QMouseEvent>
#include <QRadioButton>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

namespace {

// A case is one rule of the toolkit: a name for the test, and a check run on a freshly shown
// ProbeWindow.
struct ContractCase {
  const char *name;
  std::function<void(ProbeWindow &)> check;
};

// Printing the name lets a failing parameter show which rule it is.
std::ostream &operator<<(std::ostream &out, const ContractCase &c) { return out << c.name; }

// A small window that unloads itself when its image is clicked.
class ModalProbe : public tk::Form {
public:
  // The image's Click records itself before unloading, so a test can tell that the click arrived
  // even though the window is gone afterwards.
  ModalProbe() : ImageClose(*this, 120, 120, 168, 168) {
    setCaption(QStringLiteral("Modal probe"));
    Move(0, 0, 1200, 1200);
    ImageClose.Click = [this] {
      events << QStringLiteral("close clicked");
      Unload();
    };
  }
  tk::Image ImageClose;
  QStringList events;
};

// Text an input method finished composing (a dead key, a compose sequence), as the desktop hands
// it to the focused control.
void Compose(tk::Control &control, const QString &text) {
  // Composed text goes to the same target that the driver's keys go to: the focus proxy when there
  // is one.
  QWidget *target =
      control.widget()->focusProxy() != nullptr ? control.widget()->focusProxy() : control.widget();
  QInputMethodEvent event;
  // Only a commit string is set, with no text still being composed, so the control gets finished
  // text as though it had been typed.
  event.setCommitString(text);
  QApplication::sendEvent(target, &event);
}

// Each entry runs as its own test, named by its name.
const ContractCase Cases[] = {
    {"TextWrittenByCodeRunsChangeOnlyWhenItDiffers",
     [](ProbeWindow &w) {
       w.TextMain.setText(QStringLiteral("abc"));
       // This second write is equal to the text already there, so it runs no Change.
       w.TextMain.setText(QStringLiteral("abc"));
       w.TextMain.setText(QStringLiteral("abd"));
       EXPECT_EQ(w.log, QStringList({"TextMain.Change abc", "TextMain.Change abd"}));
     }},
    {"KeyPressSeesTheKeyBeforeTheTextChanges",
     [](ProbeWindow &w) {
       // The text is read inside KeyPress. The log therefore shows the text as it was before the
       // key's edit, with Change coming after.
       w.TextMain.KeyPress = [&w](int &KeyAscii) {
         w.log << QStringLiteral("KeyPress %1 on '%2'").arg(KeyAscii).arg(w.TextMain.Text());
       };
       tk::test::Type(w.TextMain, QStringLiteral("ab"));
       EXPECT_EQ(w.log, QStringList({"KeyPress 97 on ''", "TextMain.Change a", "KeyPress 98 on 'a'",
                                     "TextMain.Change ab"}));
     }},
    {"KeyPressSwallowsOrChangesTheKey",
     [](ProbeWindow &w) {
       // KeyAscii is a reference: setting it to 0 swallows the key, and another value types that
       // character instead. So "axqx" gives a, swallows x, turns q into Q and swallows x, leaving
       // "aQ" with two Changes.
       w.TextMain.KeyPress = [](int &KeyAscii) {
         if (KeyAscii == 'x') {
           KeyAscii = 0;
         } else if (KeyAscii == 'q') {
           KeyAscii = 'Q';
         }
       };
       tk::test::Type(w.TextMain, QStringLiteral("axqx"));
       EXPECT_EQ(w.TextMain.Text(), QStringLiteral("aQ"));
       EXPECT_EQ(w.log, QStringList({"TextMain.Change a", "TextMain.Change aQ"}));
     }},
    {"ComposedTextGoesThroughKeyPressLikeTypedText",
     [](ProbeWindow &w) {
       QList<int> keys;
       w.TextMain.KeyPress = [&keys](int &KeyAscii) {
         keys << KeyAscii;
         if (KeyAscii == 'x') {
           KeyAscii = 0;
         }
       };
       // The composed "éx" goes through KeyPress character by character: é, 0xE9, passes, and x is
       // swallowed, leaving "é".
       Compose(w.TextMain, QStringLiteral("\u00e9x"));
       EXPECT_EQ(keys, QList<int>({0xe9, 'x'}));
       EXPECT_EQ(w.TextMain.Text(), QStringLiteral("\u00e9"));
       for (const char *name : {"apple", "banana"}) {
         w.ComboNames.AddItem(QString::fromLatin1(name));
       }
       w.ComboNames.KeyPress = [](int &KeyAscii) { KeyAscii = 0; };
       // While KeyPress swallows the character, the list picks nothing. Without the handler, "b"
       // finds banana at index 1, which is the one Click logged.
       Compose(w.ComboNames, QStringLiteral("b")); // discarded: the list picks nothing
       w.ComboNames.KeyPress = nullptr;
       Compose(w.ComboNames, QStringLiteral("b")); // the list searches its entries
       EXPECT_EQ(w.log, QStringList({"TextMain.Change \u00e9", "ComboNames.Click 1"}));
     }},
    {"EnterEscapeAndBackspaceReachKeyPress",
     [](ProbeWindow &w) {
       QList<int> keys;
       w.TextMain.KeyPress = [&keys](int &KeyAscii) { keys << KeyAscii; };
       // Enter, Escape and Backspace reach KeyPress as 13, 27 and 8. Of them, only Backspace
       // edits, removing the b.
       tk::test::Type(w.TextMain, QStringLiteral("ab\r\x1b\b"));
       EXPECT_EQ(keys, QList<int>({'a', 'b', 13, 27, 8}));
       EXPECT_EQ(w.TextMain.Text(), QStringLiteral("a")); // only Backspace edits
     }},
    {"SelectionSetInChangeSurvivesTheKeystroke",
     [](ProbeWindow &w) {
       // Completion as the command box does it: rewrite the text and select the completed tail.
       bool completing = false;
       // completing stops the Change that setText runs from inside this Change from completing a
       // second time.
       w.TextMain.Change = [&] {
         if (completing || w.TextMain.Text() != QStringLiteral("p-no")) {
           return;
         }
         completing = true;
         w.TextMain.setText(QStringLiteral("p-Notepad"));
         w.TextMain.setSelStart(4);
         w.TextMain.setSelLength(5);
         completing = false;
       };
       // After the 'o', Change rewrites the text to "p-Notepad" and selects "tepad" (start 4,
       // length 5). The rest of that keystroke must leave the selection as set, so the typed x
       // then replaces it and gives "p-No" followed by "x".
       tk::test::Type(w.TextMain, QStringLiteral("p-no"));
       EXPECT_EQ(w.TextMain.Text(), QStringLiteral("p-Notepad"));
       EXPECT_EQ(w.TextMain.SelStart(), 4);
       EXPECT_EQ(w.TextMain.SelLength(), 5);
       tk::test::Type(w.TextMain, QStringLiteral("x")); // replaces the selected tail
       EXPECT_EQ(w.TextMain.Text(), QStringLiteral("p-Nox"));
     }},
    {"OptionValueTrueRunsClickEvenWhenAlreadyTrue",
     [](ProbeWindow &w) {
       w.OptionPick[0].setValue(true);
       w.OptionPick[0].setValue(true);
       // Choosing option 1 unchooses option 0 without running a Click for 0.
       w.OptionPick[1].setValue(true);
       EXPECT_EQ(w.log,
                 QStringList({"OptionPick.Click 0", "OptionPick.Click 0", "OptionPick.Click 1"}));
       EXPECT_FALSE(w.OptionPick[0].Value()); // the group keeps one chosen option
     }},
    {"ListIndexRunsClickOnlyWhenItDiffers",
     [](ProbeWindow &w) {
       for (const char *name : {"a", "b", "c"}) {
         w.ListNames.AddItem(QString::fromLatin1(name));
         w.ComboNames.AddItem(QString::fromLatin1(name));
       }
       // Of the indexes 1, 1, -1, -1, 2, only the changes to 1, -1 and 2 log. The list and the
       // drop-down alternate in the log because each index is written to both.
       for (const int index : {1, 1, -1, -1, 2}) {
         w.ListNames.setListIndex(index);
         w.ComboNames.setListIndex(index);
       }
       EXPECT_EQ(w.log,
                 QStringList({"ListNames.Click 1", "ComboNames.Click 1", "ListNames.Click -1",
                              "ComboNames.Click -1", "ListNames.Click 2", "ComboNames.Click 2"}));
     }},
    {"ListIndexDoesNotFollowAnItemWhenOthersAreInsertedBefore",
     [](ProbeWindow &w) {
       w.ListNames.AddItem(QStringLiteral("b"));
       w.ListNames.AddItem(QStringLiteral("c"));
       w.ListNames.setListIndex(1);
       // The list held b, c with c selected at index 1. Inserting a at 0 leaves the index at 1,
       // which is now b, and runs no Click.
       w.ListNames.AddItem(QStringLiteral("a"), 0);
       EXPECT_EQ(w.ListNames.ListIndex(), 1);
       EXPECT_EQ(w.ListNames.Text(), QStringLiteral("b"));
       EXPECT_EQ(w.log, QStringList({"ListNames.Click 1"})); // the insertion ran nothing
     }},
    {"SortedListPlacesLettersWithoutRegardToCase",
     [](ProbeWindow &w) {
       // C, A and b sort as A, b, C. NewIndex tells where the last item added, b, went: 1.
       w.ListNames.setSorted(true);
       w.ListNames.AddItem(QStringLiteral("C"));
       w.ListNames.AddItem(QStringLiteral("A"));
       w.ListNames.AddItem(QStringLiteral("b"));
       EXPECT_EQ(w.ListNames.NewIndex(), 1);
       EXPECT_EQ((QStringList{w.ListNames.List(0), w.ListNames.List(1), w.ListNames.List(2)}),
                 QStringList({"A", "b", "C"}));
     }},
    {"RemovingTheSelectedItemLeavesNoSelectionAndRunsNothing",
     [](ProbeWindow &w) {
       for (const char *name : {"a", "b", "c"}) {
         w.ComboNames.AddItem(QString::fromLatin1(name));
       }
       w.ComboNames.setListIndex(1);
       // Removing the selected entry leaves no selection and runs no Click. Choosing 0 after that
       // is a change from -1, so it logs. Clear also leaves -1 without a Click, and RemoveItem on
       // the empty list throws out_of_range.
       w.ComboNames.RemoveItem(1);
       EXPECT_EQ(w.ComboNames.ListIndex(), -1);
       w.ComboNames.setListIndex(0); // selecting the first entry afterwards is a change
       w.ComboNames.Clear();
       EXPECT_EQ(w.ComboNames.ListIndex(), -1);
       EXPECT_EQ(w.ComboNames.ListCount(), 0);
       EXPECT_THROW(w.ComboNames.RemoveItem(0), std::out_of_range);
       EXPECT_EQ(w.log, QStringList({"ComboNames.Click 1", "ComboNames.Click 0"}));
     }},
    {"CheckBoxValueRunsClickOnlyWhenItChanges",
     [](ProbeWindow &w) {
       w.CheckPick.setValue(tk::vbChecked);
       w.CheckPick.setValue(tk::vbChecked);
       // The driver's click goes through the window and unticks the box, which logs Click 0. Once
       // the box is disabled, the second click reaches nothing.
       tk::test::Click(w.CheckPick); // the user's click unticks it
       w.CheckPick.setEnabled(false);
       tk::test::Click(w.CheckPick);
       EXPECT_EQ(w.CheckPick.Value(), tk::vbUnchecked);
       EXPECT_EQ(w.log, QStringList({"CheckPick.Click 1", "CheckPick.Click 0"}));
     }},
    {"AFailingClickKeepsTheValueTheSpaceKeyChose",
     [](ProbeWindow &w) {
       // Both handlers throw. The value that the Space key chose must stay in the toolkit's
       // control and in the Qt widget alike.
       w.CheckPick.Click = [] { throw std::runtime_error("a handler failed"); };
       w.OptionPick[0].Click = [] { throw std::runtime_error("a handler failed"); };
       tk::test::Type(w.CheckPick, QStringLiteral(" "));
       tk::test::Type(w.OptionPick[0], QStringLiteral(" "));
       EXPECT_EQ(w.CheckPick.Value(), tk::vbChecked);
       EXPECT_EQ(qobject_cast<QCheckBox *>(w.CheckPick.widget())->checkState(), Qt::Checked);
       EXPECT_TRUE(w.OptionPick[0].Value());
       EXPECT_TRUE(qobject_cast<QRadioButton *>(w.OptionPick[0].widget())->isChecked());
     }},
    {"AFocusedPictureBoxHearsKeysAndItsContainersDoNot",
     [](ProbeWindow &w) {
       QList<int> boxKeys;
       QList<int> formKeys;
       w.PictureBack.KeyPress = [&boxKeys](int &KeyAscii) { boxKeys << KeyAscii; };
       w.KeyPress = [&formKeys](int &KeyAscii) { formKeys << KeyAscii; };
       // Focus is set first, so the keys go to the picture box: Enter and 'a' reach its KeyPress
       // and none reach the form's.
       w.PictureBack.SetFocus();
       EXPECT_TRUE(w.PictureBack.HasFocus());
       tk::test::Type(w.PictureBack, QStringLiteral("\ra"));
       EXPECT_EQ(boxKeys, QList<int>({13, 'a'}));
       EXPECT_TRUE(formKeys.isEmpty());
     }},
    {"HiddenCommandButtonRunsClickInsideTheWriter",
     [](ProbeWindow &w) {
       w.log << QStringLiteral("before");
       // Writing true to a hidden command button runs its Click before setValue returns.
       w.CommandHidden.setValue(true);
       w.log << QStringLiteral("after");
       EXPECT_EQ(w.log, QStringList({"before", "CommandHidden.Click", "after"}));
     }},
    {"AClickBelongsToTheControlUnderThePointer",
     [](ProbeWindow &w) {
       // The child's click logs only the child's events. A right click on the picture box logs
       // down and up with button 2 and no Click.
       tk::test::Click(w.ImageChild);
       tk::test::Click(w.PictureBack, 2);
       EXPECT_EQ(w.log,
                 QStringList({"ImageChild.MouseDown 1", "ImageChild.MouseUp 1", "ImageChild.Click",
                              "PictureBack.MouseDown 2", "PictureBack.MouseUp 2"}));
     }},
    {"ADoubleClickRunsTheEventsInTheirOrder",
     [](ProbeWindow &w) {
       w.ImageButton.DblClick = [&w] { w.log << QStringLiteral("ImageButton.DblClick"); };
       // The second press of the pair is reported as DblClick, not as a MouseDown, before its
       // MouseUp.
       tk::test::DoubleClick(w.ImageButton);
       EXPECT_EQ(w.log, QStringList({"ImageButton.MouseDown 1", "ImageButton.MouseUp 1",
                                     "ImageButton.Click", "ImageButton.DblClick",
                                     "ImageButton.MouseUp 1"}));
     }},
    {"ADoubleClickWhoseFirstClickFellElsewhereIsAPlainClick",
     [](ProbeWindow &w) {
       // The first click of the pair went to another window: only this press reaches the image.
       QWidget *widget = w.ImageButton.widget();
       // The events go straight to the widget, so the pair begins with the double-click event
       // alone and no first press.
       const QPointF at(widget->rect().center());
       const QPointF global(widget->mapToGlobal(at.toPoint()));
       QMouseEvent second(QEvent::MouseButtonDblClick, at, global, Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
       QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton,
                           Qt::NoModifier);
       QCoreApplication::sendEvent(widget, &second);
       QCoreApplication::sendEvent(widget, &release);
       // That lone double-click press counts as a MouseDown, so the result is a plain click.
       EXPECT_EQ(w.log, QStringList({"ImageButton.MouseDown 1", "ImageButton.MouseUp 1",
                                     "ImageButton.Click"}));
     }},
    {"TheFormHearsTheMouseOnlyWhereNoControlCoversIt",
     [](ProbeWindow &w) {
       QStringList moves;
       w.MouseMove = [&moves](int, int, int X, int Y) {
         moves << QStringLiteral("Form %1 %2").arg(X).arg(Y);
       };
       w.ImageButton.MouseMove = [&moves](int, int, int, int) { moves << QStringLiteral("Image"); };
       // The form reports positions in its own units: the pixel (5, 5) arrives as 60 60.
       tk::test::MoveMouse(w, QPoint(5, 5));
       tk::test::MoveMouse(w.ImageButton);
       EXPECT_EQ(moves, QStringList({"Form 60 60", "Image"}));
     }},
    {"ClickingAnOptionChoosesItUnlessItIsDisabled",
     [](ProbeWindow &w) {
       // A disabled option takes no click, so it stays unchosen and logs nothing.
       w.OptionPick[1].setEnabled(false);
       tk::test::Click(w.OptionPick[0]);
       tk::test::Click(w.OptionPick[1]);
       EXPECT_TRUE(w.OptionPick[0].Value());
       EXPECT_FALSE(w.OptionPick[1].Value());
       EXPECT_EQ(w.log, QStringList({"OptionPick.Click 0"}));
     }},
    {"ADisabledControlGetsNoMouseAndPassesNothingOn",
     [](ProbeWindow &w) {
       w.ImageChild.setEnabled(false);
       w.ImageButton.setEnabled(false);
       tk::test::Click(w.ImageChild);
       tk::test::Click(w.ImageButton);
       EXPECT_TRUE(w.log.isEmpty()) << w.log.join(", ").toStdString();
     }},
    {"APictureOnADisabledControlStaysThePictureSet",
     [](ProbeWindow &w) {
       // Pictures compare by identity: the same Picture is equal to itself, and a fresh one of the
       // same colour is not. The grab's top-left 14 by 14 pixels must be the picture's own image.
       const tk::Picture face = SolidPicture(QColor(0, 160, 0));
       w.ImageButton.setPicture(face);
       w.ImageButton.setEnabled(false);
       EXPECT_TRUE(w.ImageButton.Picture() == face);
       EXPECT_FALSE(w.ImageButton.Picture() == SolidPicture(QColor(0, 160, 0)));
       const QImage shown = tk::test::Grab(w.ImageButton).convertToFormat(QImage::Format_ARGB32);
       EXPECT_EQ(shown.copy(0, 0, 14, 14), face.image()); // drawn as it is, not greyed
     }},
    {"ModalShowReturnsOnlyAfterTheAnswerClosedTheWindow",
     [](ProbeWindow &w) {
       ModalProbe modal;
       tk::test::ModalAnswers answers;
       // Next queues the answer for the next ModalProbe shown. ShowModal returns only after that
       // answer has clicked the image and the window has unloaded.
       answers.Next<ModalProbe>([&w](ModalProbe &m) {
         w.log << QStringLiteral("answering");
         tk::test::Click(m.ImageClose);
       });
       modal.ShowModal();
       w.log << QStringLiteral("returned");
       EXPECT_EQ(w.log, QStringList({"answering", "returned"}));
       EXPECT_EQ(modal.events, QStringList({"close clicked"}));
       EXPECT_FALSE(modal.Loaded());
     }},
    {"ModalShowRunsANestedLoopUntilTheWindowCloses",
     [](ProbeWindow &) {
       ModalProbe modal;
       // RealModalLoop lets ShowModal run a real nested loop with no queued answer. The zero-delay
       // timer fires inside that loop, while the window shows.
       tk::test::RealModalLoop realLoop;
       bool clickedWhileShown = false;
       QTimer::singleShot(0, [&] {
         clickedWhileShown = modal.IsShown();
         tk::test::Click(modal.ImageClose);
       });
       modal.ShowModal();
       EXPECT_TRUE(clickedWhileShown);
       EXPECT_EQ(modal.events, QStringList({"close clicked"}));
       EXPECT_FALSE(modal.IsShown());
     }},
};

class ToolkitContract : public ::testing::TestWithParam<ContractCase> {};

TEST_P(ToolkitContract, Holds) {
  // Each case gets a new window, shown before its check, and the expected logs start right after
  // Show.
  ProbeWindow window;
  window.Show();
  GetParam().check(window);
}

INSTANTIATE_TEST_SUITE_P(Rules, ToolkitContract, ::testing::ValuesIn(Cases),
                         [](const ::testing::TestParamInfo<ContractCase> &param) {
                           // The case names become the test names, so each must be unique and made
                           // only of letters, digits and underscores.
                           return std::string(param.param.name);
                         });

TEST(ModalWithoutAnswer, FailsTheTestAndClosesTheWindow) {
  ModalProbe modal;
  // With no answer queued, ShowModal records a nonfatal failure that mentions "no test answers".
  // EXPECT_NONFATAL_FAILURE expects exactly one such failure, and the window must be closed
  // afterwards.
  EXPECT_NONFATAL_FAILURE(modal.ShowModal(), "no test answers");
  EXPECT_FALSE(modal.IsShown());
}

} // namespace
