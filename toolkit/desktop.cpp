/*
 * Provides the desktop services on Qt widgets. Rectangles and the cursor come from Qt geometry,
 * and capture is Qt's mouse grab. Stay-on-top changes go to the existing native window. DragWindow
 * runs a nested event loop in which an application-wide filter moves the form with the mouse until
 * the left button goes up.
 */
#include "toolkit/desktop.h"

#include "toolkit/form.h"
#include "toolkit/twips.h"

#include <QApplication>
#include <QCursor>
#include <QEventLoop>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace tk {

namespace {

// Follows the mouse with a window until the left button is released.
class DragLoop : public QObject {
public:
  // Keeps the form's starting twips so each move is the start plus the whole pointer offset,
  // rather than a sum of small steps.
  DragLoop(Form &form, QPoint start) : form_(form), start_(start) {
    startLeft_ = form.Left();
    startTop_ = form.Top();
  }

  void Run() {
    // The filter sees every object's events while the nested loop runs, and it is removed once
    // exec returns.
    qApp->installEventFilter(this);
    // The release may reach another program (the desktop took the pointer): watch the button.
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, &loop_, [this] {
      if (!(QGuiApplication::mouseButtons() & Qt::LeftButton)) {
        loop_.quit();
      }
    });
    // Checks the button state every 50 ms in case no release event ever arrives.
    watch.start(50);
    loop_.exec();
    qApp->removeEventFilter(this);
  }

protected:
  bool eventFilter(QObject *, QEvent *event) override {
    if (event->type() == QEvent::MouseMove) {
      const QPoint now = static_cast<QMouseEvent *>(event)->globalPosition().toPoint();
      form_.Move(startLeft_ + ToTwips(now.x() - start_.x()),
                 startTop_ + ToTwips(now.y() - start_.y()));
      // Consuming the move keeps widgets from seeing pointer motion during the drag.
      return true;
    }
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
      loop_.quit();
      return true;
    }
    return false;
  }

private:
  Form &form_;
  QPoint start_;
  int startLeft_ = 0;
  int startTop_ = 0;
  QEventLoop loop_;
};

} // namespace

QPoint GetCursorPos() { return QCursor::pos(); }

Rect GetWindowRect(HWnd window) {
  if (window == nullptr) {
    return {};
  }
  const QPoint origin = window->mapToGlobal(QPoint(0, 0));
  // Right and Bottom are origin plus size, which is one pixel past the window's edge.
  return {origin.x(), origin.y(), origin.x() + window->width(), origin.y() + window->height()};
}

void SetCapture(HWnd window) {
  if (window != nullptr) {
    window->grabMouse();
  }
}

HWnd GetCapture() { return QWidget::mouseGrabber(); }

void ReleaseCapture() {
  if (QWidget *grabber = QWidget::mouseGrabber()) {
    grabber->releaseMouse();
  }
}

void SetTopmost(HWnd window, bool topmost) {
  if (window == nullptr) {
    return;
  }
  QWidget *top = window->window();
  Qt::WindowFlags flags = top->windowFlags();
  flags.setFlag(Qt::WindowStaysOnTopHint, topmost);
  // Leaves an unchanged window alone, so the native flags are not set again.
  if (flags == top->windowFlags()) {
    return;
  }
  // QWidget::setWindowFlags would destroy and re-create the native window (hiding it); telling
  // the existing native window is enough, and on X11 becomes a _NET_WM_STATE_ABOVE change.
  top->overrideWindowFlags(flags);
  // Makes sure the native window exists, so windowHandle is not null.
  top->winId();
  top->windowHandle()->setFlags(flags);
}

bool IsTopmost(HWnd window) {
  return window != nullptr && window->window()->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
}

void DragWindow(Form &form) {
  if (!(QGuiApplication::mouseButtons() & Qt::LeftButton)) {
    return;
  }
  DragLoop loop(form, QCursor::pos());
  loop.Run();
}

// User input stays queued for the real event loop.
void SendWindowRequests() { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); }

} // namespace tk
