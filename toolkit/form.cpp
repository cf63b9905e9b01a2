#include "toolkit/form.h"

#include "platform/platform.h"
#include "toolkit/detail/desktop_hints.h"
#include "toolkit/detail/painted_widget.h"
#include "toolkit/timer.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEnterEvent>
#include <QEventLoop>
#include <QMoveEvent>
#include <QPainter>
#include <QPointer>

#include <utility>

namespace tk {

namespace {

std::function<void(Form &)> &ModalHook() {
  static std::function<void(Form &)> hook;
  return hook;
}

Form *mainWindow = nullptr;

std::function<void(Form &)> &ModalFallback() {
  static std::function<void(Form &)> fallback;
  return fallback;
}

// The window the program last showed and activated: the desktop may not have made it active yet
// when a modal window comes up at once after it.
QPointer<QWidget> &LastActivated() {
  static QPointer<QWidget> window;
  return window;
}

// What the form's native window tells its form.
struct WindowEvents {
  std::function<bool()> close; // unloads the form and tells whether it is unloaded now
  std::function<void(QPoint)> move;
  std::function<void()> enter;
  std::function<void()> stateChange;
};

// The form's native window: a close from the window manager unloads the form, a move by the
// desktop (a drag) is followed by Left and Top, and the pointer's coming and the window's
// minimising or return are told.
class FormWidget : public PaintedWidget {
public:
  FormWidget(Painter painter, WindowEvents events)
      : PaintedWidget(std::move(painter)), events_(std::move(events)) {
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    // The program decides when it ends (its main window's Unload), not the last closed window.
    setAttribute(Qt::WA_QuitOnClose, false);
  }

protected:
  // Tab and Shift+Tab go round the window's controls that take the focus by the keyboard and
  // that the user can see: shown, enabled and inside the window (a pane beyond the bar's present
  // width is not). With no other such control the focus stays where it is.
  bool focusNextPrevChild(bool next) override {
    QWidget *start = focusWidget() != nullptr ? focusWidget() : this;
    for (QWidget *at = start;;) {
      at = next ? at->nextInFocusChain() : at->previousInFocusChain();
      if (at == start || at == nullptr) {
        return true;
      }
      if (TakesTab(*at)) {
        at->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        return true;
      }
    }
  }

  void closeEvent(QCloseEvent *event) override {
    // A window whose Unload failed stays as it was.
    event->setAccepted(events_.close());
  }
  void moveEvent(QMoveEvent *event) override {
    events_.move(event->pos());
    PaintedWidget::moveEvent(event);
  }
  void enterEvent(QEnterEvent *event) override {
    events_.enter();
    PaintedWidget::enterEvent(event);
  }
  void changeEvent(QEvent *event) override {
    if (event->type() == QEvent::WindowStateChange) {
      events_.stateChange();
    }
    PaintedWidget::changeEvent(event);
  }

private:
  bool TakesTab(const QWidget &widget) const {
    if (widget.window() != this || !widget.isVisible() || !widget.isEnabled() ||
        widget.focusProxy() != nullptr || (widget.focusPolicy() & Qt::TabFocus) == 0) {
      return false;
    }
    // The part of the widget its containers leave in sight.
    QRect shown = widget.rect();
    for (const QWidget *at = &widget; at != this; at = at->parentWidget()) {
      shown = shown.translated(at->pos()).intersected(at->parentWidget()->rect());
    }
    return !shown.isEmpty();
  }

  WindowEvents events_;
};

} // namespace

Form::Form()
    : Container(new FormWidget(
          [this](QPainter &painter, const QWidget &widget) {
            painter.fillRect(widget.rect(), ToQColor(BackColor()));
            painter.drawImage(QPoint(0, 0), picture_.image());
          },
          {.close =
               [this] {
                 Guarded([this] { UnloadBy(vbFormControlMenu); }); // the desktop closed the window
                 return !loaded_;
               },
           .move = [this](QPoint at) { FollowMove(at.x(), at.y()); },
           .enter =
               [this] {
                 if (PointerArrived)
                   Guarded(PointerArrived);
               },
           .stateChange =
               [this] {
                 if (MinimizedChanged)
                   Guarded(MinimizedChanged);
               }})) {}

Form::~Form() {
  if (mainWindow == this) {
    mainWindow = nullptr;
  }
  for (Timer *timer : timers_) {
    timer->Detach();
  }
}

std::function<void(Form &)> Form::SetModalHook(std::function<void(Form &)> hook) {
  std::swap(ModalHook(), hook);
  return hook;
}

void Form::SetModalFallback(std::function<void(Form &)> fallback) {
  ModalFallback() = std::move(fallback);
}

void Form::SetMainWindow(Form *main) { mainWindow = main; }

void Form::TakeDesktopPlace() {
  if (widget()->isVisible()) {
    return;
  }
  const bool mainShows = mainWindow != nullptr && mainWindow != this && mainWindow->IsShown() &&
                         !mainWindow->widget()->isMinimized();
  owner_ = mainShows ? mainWindow : nullptr;
  detail::SetDesktopHints(*widget(), owner_ ? owner_->widget() : nullptr);
}

void Form::Load() {
  if (loaded_) {
    return;
  }
  loaded_ = true;
  Form_Load();
}

void Form::Unload() { UnloadBy(vbFormCode); }

void Form::UnloadBy(int mode) {
  if (!loaded_ || unloading_) {
    return;
  }
  int cancel = 0;
  Form_QueryUnload(cancel, mode);
  if (cancel != 0) {
    return;
  }
  unloading_ = true;
  try {
    Form_Unload();
  } catch (const platform::Ended &) {
    throw; // the program ended inside the unload, which stays under way: nothing runs it again
  } catch (...) {
    unloading_ = false; // the window stays loaded, and a later Unload runs Form_Unload again
    throw;
  }
  loaded_ = false;
  for (Timer *timer : timers_) {
    timer->setEnabled(false);
  }
  Hide();
  unloading_ = false;
}

void Form::Show() {
  Load();
  if (!loaded_) {
    return; // Form_Load unloaded the form again
  }
  widget()->setAttribute(Qt::WA_ShowWithoutActivating, false);
  // A window the desktop minimised is not in sight: showing it means bringing it back.
  widget()->setWindowState(widget()->windowState() & ~Qt::WindowMinimized);
  if (widget()->isVisible()) {
    widget()->raise(); // a window shown anew comes up on top by itself
  }
  TakeDesktopPlace();
  widget()->show();
  widget()->activateWindow();
  LastActivated() = widget();
}

void Form::ShowNoActivate() {
  Load();
  if (!loaded_) {
    return;
  }
  widget()->setAttribute(Qt::WA_ShowWithoutActivating, true);
  TakeDesktopPlace();
  widget()->show();
}

void Form::ShowModal() {
  Load();
  if (!loaded_ || modalShown_) {
    return;
  }
  modalShown_ = true;
  // The window that was active gets the keyboard back when the modal window goes, as its owner
  // does on the desktop the program was made for; without a window manager nobody else would
  // give it back.
  const QPointer<QWidget> before = QApplication::activeWindow() != nullptr
                                       ? QPointer<QWidget>(QApplication::activeWindow())
                                       : LastActivated();
  widget()->hide(); // modality takes effect only from a fresh show
  widget()->setWindowModality(Qt::ApplicationModal);
  widget()->setAttribute(Qt::WA_ShowWithoutActivating, false);
  TakeDesktopPlace();
  widget()->show();
  widget()->activateWindow();
  // A copy: the answer may install another hook while it runs.
  const auto answer = ModalHook() ? ModalHook() : ModalFallback();
  if (answer) {
    answer(*this);
  } else if (IsShown()) {
    QEventLoop loop;
    modalLoop_ = &loop;
    loop.exec(QEventLoop::DialogExec);
    modalLoop_ = nullptr;
  }
  modalShown_ = false;
  if (!IsShown()) {
    widget()->setWindowModality(Qt::NonModal);
    if (before != nullptr && before != widget() && before->isVisible()) {
      before->activateWindow();
    }
  }
}

void Form::Hide() {
  widget()->hide();
  EndModal();
}

void Form::Minimize() { widget()->showMinimized(); }

bool Form::IsMinimized() const { return widget()->isMinimized(); }

void Form::EndModal() {
  if (modalLoop_ != nullptr) {
    modalLoop_->quit();
  }
}

bool Form::IsShown() const { return widget()->isVisible(); }

bool Form::Minimized() const { return widget()->isMinimized(); }

void Form::setVisible(bool visible) {
  if (visible) {
    Show();
  } else {
    Hide();
  }
}

void Form::setCaption(const QString &caption) {
  caption_ = caption;
  widget()->setWindowTitle(caption);
}

void Form::setPicture(const tk::Picture &picture) {
  picture_ = picture;
  widget()->update();
}

void Form::setIcon(const tk::Picture &icon) {
  icon_ = icon;
  widget()->setWindowIcon(QIcon(QPixmap::fromImage(icon.image())));
}

} // namespace tk
