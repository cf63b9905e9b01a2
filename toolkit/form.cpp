#include "toolkit/form.h"

#include "platform/platform.h"
#include "toolkit/detail/desktop_hints.h"
#include "toolkit/detail/painted_widget.h"
#include "toolkit/timer.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QMoveEvent>
#include <QPainter>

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

// The form's native window: a close from the window manager unloads the form, and a move by the
// desktop (a drag) is followed by Left and Top.
class FormWidget : public PaintedWidget {
public:
  // onClose unloads the form and tells whether it is unloaded now.
  FormWidget(Painter painter, std::function<bool()> onClose, std::function<void(QPoint)> onMove)
      : PaintedWidget(std::move(painter)), onClose_(std::move(onClose)),
        onMove_(std::move(onMove)) {
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    // The program decides when it ends (its main window's Unload), not the last closed window.
    setAttribute(Qt::WA_QuitOnClose, false);
  }

protected:
  void closeEvent(QCloseEvent *event) override {
    // A window whose Unload failed stays as it was.
    event->setAccepted(onClose_());
  }
  void moveEvent(QMoveEvent *event) override {
    onMove_(event->pos());
    PaintedWidget::moveEvent(event);
  }

private:
  std::function<bool()> onClose_;
  std::function<void(QPoint)> onMove_;
};

} // namespace

Form::Form()
    : Container(new FormWidget(
          [this](QPainter &painter, const QWidget &widget) {
            painter.fillRect(widget.rect(), ToQColor(BackColor()));
            painter.drawImage(QPoint(0, 0), picture_.image());
          },
          [this] {
            Guarded([this] { UnloadBy(vbFormControlMenu); }); // the desktop closed the window
            return !loaded_;
          },
          [this](QPoint at) { FollowMove(at.x(), at.y()); })) {}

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
