#pragma once
// Turns Qt's mouse and key events on a control's widgets into the control's events. One bridge
// per control; it watches the control's widget and any inner widgets (an editor, a viewport).

#include <QObject>

class QFocusEvent;
class QInputMethodEvent;
class QKeyEvent;
class QMouseEvent;
class QWidget;

namespace tk {

class Control;

// Windows virtual-key code of a key (KeyCode), 0 when it has none.
int KeyCodeOf(const QKeyEvent &event);
// The character a key types (KeyAscii): 8, 13 and 27 for Backspace, Enter and Escape, 1..26 for
// Ctrl with a letter, else the typed character; 0 when the key types nothing.
int KeyAsciiOf(const QKeyEvent &event);
// Shift mask of the modifiers: 1 Shift, 2 Ctrl, 4 Alt.
int ShiftOf(Qt::KeyboardModifiers modifiers);

class EventBridge : public QObject {
public:
  EventBridge(Control &control, QWidget &widget);

  // Watches an inner widget too. With native true the widget keeps its own mouse handling (an
  // editor's caret, a list's selection) after the control's events ran.
  void Watch(QWidget &inner, bool native);

protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  bool Mouse(QWidget &receiver, QMouseEvent &event, bool native);
  bool Key(QKeyEvent &event);
  void FocusIn(const QFocusEvent &event);
  void RunGotFocus();
  // Text an input method composed (a dead key, a compose sequence) arrives in one piece, not as
  // keys; each character goes through KeyPress and the edit like a typed one.
  bool Committed(QWidget &receiver, const QInputMethodEvent &event);

  Control &control_;
  bool forwarding_ = false;    // a committed character is on its way to Qt's own key handling
  bool pressed_ = false;       // a left press started on the control and is still held
  bool afterDblClick_ = false; // the release that ends a double-click runs no Click
  bool focusByPress_ = false;  // a press gave the control the focus: GotFocus waits for its release
  qint64 lastReleaseMs_ = -1;  // when the last left click on the control ended
};

} // namespace tk
