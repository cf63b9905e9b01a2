#include "windows/help/help_window.h"

#include "windows/help/frm_help.h"

namespace {

// An unloaded window waiting for its release. Qt deletes it once control is back in the event
// loop that was running when it was retired, not in a modal loop entered since.
class RetiredWindow : public QObject {
public:
  RetiredWindow(std::unique_ptr<frmHelp> window, QObject &parent)
      : QObject(&parent), window_(std::move(window)) {}

private:
  std::unique_ptr<frmHelp> window_;
};

} // namespace

HelpWindow::HelpWindow(Program &p) : p_(p) {}

HelpWindow::~HelpWindow() = default;

void HelpWindow::Show() {
  if (!window_)
    window_ = std::make_unique<frmHelp>(p_, *this);
  window_->Show();
  if (ShownOrGone)
    ShownOrGone();
}

void HelpWindow::Unload() {
  if (window_)
    window_->Unload();
}

void HelpWindow::Retire() {
  if (window_)
    (new RetiredWindow(std::move(window_), retired_))->deleteLater();
  if (ShownOrGone)
    ShownOrGone();
}
