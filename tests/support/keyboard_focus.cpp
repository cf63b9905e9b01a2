/*
 * Finds which toolkit control holds a window's Qt focus widget, and sends Tab key events to
 * wherever that focus is.
 */
#include "tests/support/keyboard_focus.h"

#include "toolkit/form.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace {

const tk::Control *Holding(const tk::Container &container, const QWidget &focus) {
  for (const tk::Control *child : container.Children()) {
    // Searching inside a container before testing the container itself makes the innermost holder
    // win.
    if (const auto *inner = dynamic_cast<const tk::Container *>(child)) {
      if (const tk::Control *found = Holding(*inner, focus)) {
        return found;
      }
    }
    // isAncestorOf also matches Qt widgets nested inside a control's own widget.
    if (child->widget() == &focus || child->widget()->isAncestorOf(&focus)) {
      return child;
    }
  }
  return nullptr;
}

} // namespace

const tk::Control *FocusedControl(const tk::Form &window) {
  const QWidget *focus = window.widget()->focusWidget();
  return focus == nullptr ? nullptr : Holding(window, *focus);
}

void PressTab(tk::Form &window, bool back) {
  QWidget *focus = window.widget()->focusWidget();
  // When nothing has focus yet, the window's own widget receives the keys.
  QWidget *target = focus != nullptr ? focus : window.widget();
  // Shift+Tab reaches Qt as Backtab with the Shift modifier, so both the key and the modifier are
  // sent.
  const Qt::Key key = back ? Qt::Key_Backtab : Qt::Key_Tab;
  const Qt::KeyboardModifiers modifiers = back ? Qt::ShiftModifier : Qt::NoModifier;
  QKeyEvent press(QEvent::KeyPress, key, modifiers);
  // sendEvent delivers the event at once, so the focus has already moved when PressTab returns.
  QApplication::sendEvent(target, &press);
  QKeyEvent release(QEvent::KeyRelease, key, modifiers);
  QApplication::sendEvent(target, &release);
}
