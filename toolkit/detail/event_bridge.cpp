#include "toolkit/detail/event_bridge.h"

#include "toolkit/control.h"
#include "toolkit/twips.h"

#include <QApplication>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QStyleHints>
#include <QWidget>

#include <utility>

namespace tk {

namespace {

int ButtonOf(Qt::MouseButton button) {
  switch (button) {
  case Qt::LeftButton:
    return 1;
  case Qt::RightButton:
    return 2;
  case Qt::MiddleButton:
    return 4;
  default:
    return 0;
  }
}

int ButtonsOf(Qt::MouseButtons buttons) {
  return ((buttons & Qt::LeftButton) ? 1 : 0) | ((buttons & Qt::RightButton) ? 2 : 0) |
         ((buttons & Qt::MiddleButton) ? 4 : 0);
}

bool IsMouseEvent(QEvent::Type type) {
  return type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease ||
         type == QEvent::MouseButtonDblClick || type == QEvent::MouseMove;
}

} // namespace

int ShiftOf(Qt::KeyboardModifiers modifiers) {
  return ((modifiers & Qt::ShiftModifier) ? 1 : 0) | ((modifiers & Qt::ControlModifier) ? 2 : 0) |
         ((modifiers & Qt::AltModifier) ? 4 : 0);
}

int KeyCodeOf(const QKeyEvent &event) {
  const int key = event.key();
  if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9)) {
    return key; // Qt's codes for letters and digits are the virtual-key codes
  }
  if (key >= Qt::Key_F1 && key <= Qt::Key_F24) {
    return 112 + (key - Qt::Key_F1);
  }
  switch (key) {
  case Qt::Key_Backspace:
    return 8;
  case Qt::Key_Tab:
  case Qt::Key_Backtab:
    return 9;
  case Qt::Key_Return:
  case Qt::Key_Enter:
    return 13;
  case Qt::Key_Shift:
    return 16;
  case Qt::Key_Control:
    return 17;
  case Qt::Key_Alt:
    return 18;
  case Qt::Key_Escape:
    return 27;
  case Qt::Key_Space:
    return 32;
  case Qt::Key_PageUp:
    return 33;
  case Qt::Key_PageDown:
    return 34;
  case Qt::Key_End:
    return 35;
  case Qt::Key_Home:
    return 36;
  case Qt::Key_Left:
    return 37;
  case Qt::Key_Up:
    return 38;
  case Qt::Key_Right:
    return 39;
  case Qt::Key_Down:
    return 40;
  case Qt::Key_Insert:
    return 45;
  case Qt::Key_Delete:
    return 46;
  default:
    return 0;
  }
}

int KeyAsciiOf(const QKeyEvent &event) {
  switch (event.key()) {
  case Qt::Key_Backspace:
    return 8;
  case Qt::Key_Return:
  case Qt::Key_Enter:
    return 13;
  case Qt::Key_Escape:
    return 27;
  default:
    break;
  }
  const bool ctrl = (event.modifiers() & Qt::ControlModifier) != 0;
  if (ctrl && event.key() >= Qt::Key_A && event.key() <= Qt::Key_Z) {
    return event.key() - Qt::Key_A + 1;
  }
  const QList<uint> typed = event.text().toUcs4();
  if (typed.isEmpty() || typed.front() < 32 || typed.front() == 127) {
    return 0;
  }
  return static_cast<int>(typed.front());
}

EventBridge::EventBridge(Control &control, QWidget &widget) : QObject(&widget), control_(control) {}

void EventBridge::Watch(QWidget &inner, bool native) {
  inner.setProperty("tkNativeMouse", native);
  inner.setAttribute(Qt::WA_NoMousePropagation);
  inner.setMouseTracking(true);
  inner.installEventFilter(this);
}

bool EventBridge::eventFilter(QObject *watched, QEvent *event) {
  auto *receiver = qobject_cast<QWidget *>(watched);
  if (receiver == nullptr) {
    return false;
  }
  if (receiver == control_.widget()) {
    if (event->type() == QEvent::Polish) {
      control_.ApplyDueStyle();
      return false;
    }
    if (event->type() == QEvent::Show) {
      control_.Showing();
      return false;
    }
  }
  if (event->type() == QEvent::FocusIn) {
    FocusIn(*static_cast<QFocusEvent *>(event));
    return false;
  }
  if (IsMouseEvent(event->type())) {
    return Mouse(*receiver, *static_cast<QMouseEvent *>(event),
                 receiver->property("tkNativeMouse").toBool());
  }
  if (event->type() == QEvent::InputMethod) {
    const auto &input = *static_cast<QInputMethodEvent *>(event);
    // Only finished text is the user's typing; a composition in progress is only shown.
    if (input.commitString().isEmpty() || !input.preeditString().isEmpty() ||
        input.replacementLength() != 0) {
      return false;
    }
    return Committed(*receiver, input);
  }
  if (event->type() == QEvent::KeyPress) {
    if (forwarding_) {
      return false;
    }
    // A key belongs to the control with the focus; one its widget left unused travels up to the
    // containers, which must not hear it.
    QWidget *focus = receiver->window()->focusWidget();
    if (focus != nullptr && focus != receiver && receiver->isAncestorOf(focus)) {
      return true;
    }
    return Key(*static_cast<QKeyEvent *>(event));
  }
  return false;
}

bool EventBridge::Mouse(QWidget &receiver, QMouseEvent &event, bool native) {
  QWidget *widget = control_.widget();
  // A disabled control gets no input, and nothing passes through it to its container.
  if (widget == nullptr || !widget->isEnabled()) {
    event.accept();
    return true;
  }
  // The receiver is the control's widget or an inner widget of it.
  const QPoint local = receiver.mapTo(widget, event.position().toPoint());
  const int offset = dynamic_cast<Container *>(&control_) != nullptr
                         ? static_cast<Container &>(control_).InnerOffset()
                         : 0;
  const int x = ToTwips(local.x() - offset);
  const int y = ToTwips(local.y() - offset);
  const int shift = ShiftOf(event.modifiers());
  const QPointer<QWidget> alive(widget);

  // Qt pairs two quick presses as a double-click even across windows; a double-click belongs to
  // the control that took the first click, so on any other it is a plain press.
  QEvent::Type type = event.type();
  if (type == QEvent::MouseButtonDblClick &&
      (lastReleaseMs_ < 0 || static_cast<qint64>(event.timestamp()) - lastReleaseMs_ >
                                 QGuiApplication::styleHints()->mouseDoubleClickInterval())) {
    type = QEvent::MouseButtonPress;
  }

  switch (type) {
  case QEvent::MouseButtonPress:
    if (event.button() == Qt::LeftButton) {
      pressed_ = true;
    }
    afterDblClick_ = false;
    if (control_.MouseDown) {
      Control::Guarded([&] { control_.MouseDown(ButtonOf(event.button()), shift, x, y); });
    }
    break;
  case QEvent::MouseButtonDblClick:
    // The second press of a double-click is the double-click itself, not another press.
    afterDblClick_ = true;
    pressed_ = false;
    if (control_.DblClick) {
      Control::Guarded([&] { control_.DblClick(); });
    }
    break;
  case QEvent::MouseButtonRelease: {
    const bool click = pressed_ && !afterDblClick_ && event.button() == Qt::LeftButton &&
                       widget->rect().contains(local);
    if (event.button() == Qt::LeftButton) {
      pressed_ = false;
      lastReleaseMs_ = static_cast<qint64>(event.timestamp());
    }
    afterDblClick_ = false;
    if (control_.MouseUp) {
      Control::Guarded([&] { control_.MouseUp(ButtonOf(event.button()), shift, x, y); });
    }
    if (click && alive) {
      Control::Guarded([&] { control_.MouseClicked(); });
    }
    if (std::exchange(focusByPress_, false) && alive) {
      RunGotFocus();
    }
    break;
  }
  case QEvent::MouseMove:
    if (control_.MouseMove) {
      Control::Guarded([&] { control_.MouseMove(ButtonsOf(event.buttons()), shift, x, y); });
    }
    break;
  default:
    break;
  }
  if (!alive) {
    return true; // a handler unloaded the control; nothing is left to handle the event
  }
  event.accept();
  return !native;
}

void EventBridge::FocusIn(const QFocusEvent &event) {
  if (event.reason() == Qt::PopupFocusReason) {
    return; // back from the control's own pop-up (a drop-down's list): the focus never left
  }
  // The press that gave the focus goes on to place the caret: the control hears of the focus
  // once the click is complete, so what GotFocus selects is what the user sees.
  if (event.reason() == Qt::MouseFocusReason) {
    focusByPress_ = true;
    return;
  }
  RunGotFocus();
}

void EventBridge::RunGotFocus() {
  if (control_.GotFocus) {
    Control::Guarded([this] { control_.GotFocus(); });
  }
}

bool EventBridge::Key(QKeyEvent &event) {
  QWidget *widget = control_.widget();
  if (widget == nullptr || !widget->isEnabled()) {
    return true;
  }
  // Tab moves the focus as the desktop does; the program never sees it.
  if (event.key() == Qt::Key_Tab || event.key() == Qt::Key_Backtab) {
    return false;
  }
  const QPointer<QWidget> alive(widget);
  const int shift = ShiftOf(event.modifiers());
  int keyCode = KeyCodeOf(event);
  if (keyCode != 0 && control_.KeyDown) {
    Control::Guarded([&] { control_.KeyDown(keyCode, shift); });
  }
  int keyAscii = KeyAsciiOf(event);
  if (keyAscii != 0 && alive && control_.KeyPress) {
    Control::Guarded([&] { control_.KeyPress(keyAscii); });
    if (keyAscii == 0) {
      return true; // swallowed by the handler
    }
  } else if (keyAscii == 0 && keyCode == 0 && KeyCodeOf(event) != 0) {
    return true; // KeyDown cancelled a key that types nothing
  }
  if (!alive) {
    return true;
  }
  bool handled = false;
  Control::Guarded([&] { handled = control_.KeyTyped(keyAscii, event); });
  return handled;
}

bool EventBridge::Committed(QWidget &receiver, const QInputMethodEvent &event) {
  const QPointer<QWidget> alive(&receiver);
  for (const char32_t typed : event.commitString().toUcs4()) {
    QKeyEvent key(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString::fromUcs4(&typed, 1));
    if (!Key(key) && alive) {
      // The control leaves the character to its widget (a list searching its entries).
      forwarding_ = true;
      QCoreApplication::sendEvent(&receiver, &key);
      if (alive) {
        forwarding_ = false;
      }
    }
    if (!alive) {
      break; // a handler unloaded the control
    }
  }
  return true;
}

} // namespace tk
