/*
 * Turns test actions into input on a control as the desktop would deliver it. Mouse actions map
 * the control's point into its top-level window and go to that window's native handle through
 * QTest, so the window's own hit-testing picks the widget that receives them. Keys are sent
 * straight to the control's focus proxy, or the control itself, as a press and then a release.
 * When the window does not show, a mouse action records a failure and sends nothing. DragBy
 * depends on the window running its own drag loop from the first move, and DropText sends enter,
 * move and drop in turn, stopping at the first one refused.
 */
#include "tests/support/toolkit_driver.h"

#include "toolkit/form.h"
#include "toolkit/text_box.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QCursor>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

namespace tk::test {

namespace {

// Any number other than 2 or 4 counts as the left button, so 0 and 3 press left as 1 does.
Qt::MouseButton QtButton(int button) {
  switch (button) {
  case 2:
    return Qt::RightButton;
  case 4:
    return Qt::MiddleButton;
  default:
    return Qt::LeftButton;
  }
}

// The control's native window and the point in it; null when the window does not show.
QWindow *WindowAt(const Control &control, QPoint at, QPoint &inWindow) {
  QWidget *widget = control.widget();
  QWidget *top = widget->window();
  // A hidden top window, or one without a native handle, has nowhere to take desktop input. The
  // failure is recorded without stopping the test, and every caller then sends nothing.
  if (!top->isVisible() || top->windowHandle() == nullptr) {
    ADD_FAILURE() << "a mouse action on a control whose window does not show";
    return nullptr;
  }
  // window() returns an ancestor of widget, which mapTo needs. For example, a control at (100, 40)
  // in its form maps the point (10, 5) to (110, 45).
  inWindow = widget->mapTo(top, at);
  return top->windowHandle();
}

QWidget &KeyTarget(Control &control) {
  QWidget *widget = control.widget();
  // A control whose widget passes focus to an inner editor takes its keys in that editor, as
  // typing would.
  return widget->focusProxy() != nullptr ? *widget->focusProxy() : *widget;
}

// sendEvent delivers each event before it returns, so the press handlers and the release handlers
// have both run when this returns. text is what the key types, and it is empty for keys that type
// nothing.
void SendKey(QWidget &target, Qt::Key key, Qt::KeyboardModifiers modifiers, const QString &text) {
  QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
  QApplication::sendEvent(&target, &press);
  QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
  QApplication::sendEvent(&target, &release);
}

} // namespace

QPoint Middle(const Control &control) {
  // Integer halves, so a control 75 by 21 pixels gives (37, 10).
  return QPoint(control.widget()->width() / 2, control.widget()->height() / 2);
}

void Press(Control &control, int button) { Press(control, Middle(control), button); }

void Press(Control &control, QPoint at, int button) {
  QPoint inWindow;
  if (QWindow *window = WindowAt(control, at, inWindow)) {
    QTest::mousePress(window, QtButton(button), Qt::NoModifier, inWindow);
  }
}

void DragBy(Form &window, QPoint from, QPoint by, const std::function<void()> &atFar) {
  QWindow *handle = window.widget()->windowHandle();
  if (handle == nullptr) {
    ADD_FAILURE() << "a drag of a window that does not show";
    return;
  }
  // The desktop cursor is placed as well, so code that reads the cursor position sees the press
  // point and not wherever the cursor was.
  QCursor::setPos(handle->mapToGlobal(from));
  QTest::mousePress(handle, Qt::LeftButton, Qt::NoModifier, from);
  // The first move starts the window's own drag, which holds the call until the button is up:
  // the rest of the drag comes from the event loop meanwhile.
  QTimer::singleShot(0, [&] {
    const QPoint far = from + by;
    QCursor::setPos(handle->mapToGlobal(far));
    QTest::mouseMove(handle, far);
    atFar();
    QTest::mouseRelease(handle, Qt::LeftButton, Qt::NoModifier, far);
  });
  // The first move is one pixel right of the press. For a press at (10, 10) moved by (300, 0), the
  // mouse goes to (11, 10), then to (310, 10), atFar runs there, and the button comes up at (310,
  // 10).
  QTest::mouseMove(handle, from + QPoint(1, 0));
}

void Release(Control &control, int button) { Release(control, Middle(control), button); }

void Release(Control &control, QPoint at, int button) {
  QPoint inWindow;
  if (QWindow *window = WindowAt(control, at, inWindow)) {
    QTest::mouseRelease(window, QtButton(button), Qt::NoModifier, inWindow);
  }
}

void Click(Control &control, int button) { Click(control, Middle(control), button); }

void Click(Control &control, QPoint at, int button) {
  QPoint inWindow;
  if (QWindow *window = WindowAt(control, at, inWindow)) {
    QTest::mouseClick(window, QtButton(button), Qt::NoModifier, inWindow);
  }
}

void DoubleClick(Control &control) { DoubleClick(control, Middle(control)); }

void DoubleClick(Control &control, QPoint at) {
  QPoint inWindow;
  if (QWindow *window = WindowAt(control, at, inWindow)) {
    QTest::mouseDClick(window, Qt::LeftButton, Qt::NoModifier, inWindow);
  }
}

void MoveMouse(Control &control) { MoveMouse(control, Middle(control)); }

void MoveMouse(Control &control, QPoint at) {
  QPoint inWindow;
  if (QWindow *window = WindowAt(control, at, inWindow)) {
    QTest::mouseMove(window, inWindow);
  }
}

void PutCursorOn(const Control &control) {
  QCursor::setPos(control.widget()->mapToGlobal(Middle(control)));
  // Events still pending after the cursor move are handled before the call returns.
  QApplication::processEvents();
}

void Type(Control &control, const QString &text) {
  QWidget &target = KeyTarget(control);
  for (const QChar ch : text) {
    // Only these three control characters get keys of their own. Every other character is sent as
    // a printable key.
    switch (ch.unicode()) {
    case '\r':
      SendKey(target, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
      break;
    case '\b':
      SendKey(target, Qt::Key_Backspace, Qt::NoModifier, QStringLiteral("\b"));
      break;
    case 0x1b:
      SendKey(target, Qt::Key_Escape, Qt::NoModifier, QString(QChar(0x1b)));
      break;
    default: {
      // Qt's key codes for letters are the upper-case letters; other printable ASCII keys are
      // their own codes.
      const char16_t upper = ch.toUpper().unicode();
      // For example, 'a' gives Key_A, no Shift and the text "a", while 'A' gives Key_A with Shift.
      // 'é' upper-cases to 'É', which is above 127, so it is sent as Key_unknown with the text
      // "é".
      const Qt::Key key = upper < 128 ? static_cast<Qt::Key>(upper) : Qt::Key_unknown;
      // isUpper is false for digits and punctuation, so '!' is sent without Shift.
      const Qt::KeyboardModifiers modifiers = ch.isUpper() ? Qt::ShiftModifier : Qt::NoModifier;
      SendKey(target, key, modifiers, QString(ch));
    }
    }
  }
}

void PressKey(Control &control, Qt::Key key, Qt::KeyboardModifiers modifiers) {
  // The text is empty, so the key moves or edits but types no character.
  SendKey(KeyTarget(control), key, modifiers, QString());
}

bool DropText(TextBox &box, const QString &text) {
  // Only a box whose widget passes focus to an editor can take the drop. Without one, nothing is
  // sent and the result is false.
  QWidget *editor = box.widget()->focusProxy();
  if (editor == nullptr) {
    return false;
  }
  auto *area = qobject_cast<QAbstractScrollArea *>(editor);
  // A scrolling editor takes drag events on its viewport, not on itself.
  QWidget *target = area != nullptr ? area->viewport() : editor;
  // The desktop offers a drop only to an enabled widget that takes drops.
  if (!target->isEnabled() || !target->acceptDrops()) {
    return false;
  }
  QMimeData data;
  data.setText(text);
  // The point is two pixels in from the right edge at half height, past the end of a one-line
  // text, so the drop lands where the text ends.
  const QPoint at(target->width() - 2, target->height() / 2);
  QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(target, &enter);
  // Each stage must be accepted before the next one is sent, as a drag stops at a target that
  // refuses it. The first refusal returns false.
  if (!enter.isAccepted()) {
    return false;
  }
  QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(target, &move);
  if (!move.isAccepted()) {
    return false;
  }
  QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(target, &drop);
  return drop.isAccepted();
}

// grab renders the widget and its children themselves, so other windows lying over it are not in
// the image.
QImage Grab(const Control &control) { return control.widget()->grab().toImage(); }

} // namespace tk::test
