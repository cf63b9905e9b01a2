/*
 * Shows a QSystemTrayIcon, made on the first real Show and reused after, and routes its activated
 * signal, whatever the reason, to Activity through Activate, which logs and drops failures except
 * platform::Ended. A test override replaces both the desktop query and the real icon.
 */
#include "toolkit/tray_icon.h"

#include "platform/failure_log.h"
#include "platform/platform.h"

#include <QIcon>
#include <QPixmap>
#include <QSystemTrayIcon>

namespace tk {

namespace {
// -1 asks the desktop; any value of 0 or more answers for it: 1 as yes, anything else as no.
int availableForTest = -1;
} // namespace

void TrayIcon::SetAvailableForTest(int available) { availableForTest = available; }

TrayIcon::TrayIcon() = default;

TrayIcon::~TrayIcon() = default;

bool TrayIcon::Available() {
  return availableForTest >= 0 ? availableForTest == 1 : QSystemTrayIcon::isSystemTrayAvailable();
}

bool TrayIcon::Show(const Picture &icon, const QString &tip) {
  // With the override set, Show only records the answer in shown_ and never creates icon_, so Hide
  // then just clears the flag.
  if (availableForTest >= 0) {
    // Tests stand in for the desktop: no real icon is made.
    shown_ = availableForTest == 1;
    return shown_;
  }
  if (!Available()) {
    return false;
  }
  if (!icon_) {
    icon_ = std::make_unique<QSystemTrayIcon>();
    QObject::connect(icon_.get(), &QSystemTrayIcon::activated, icon_.get(),
                     [this](QSystemTrayIcon::ActivationReason) { Activate(); });
  }
  icon_->setIcon(QIcon(QPixmap::fromImage(icon.image())));
  icon_->setToolTip(tip);
  icon_->show();
  shown_ = true;
  return true;
}

void TrayIcon::Hide() {
  if (icon_) {
    icon_->hide();
  }
  shown_ = false;
}

bool TrayIcon::Shown() const { return shown_; }

void TrayIcon::Activate() {
  if (Activity) {
    try {
      Activity();
    } catch (const platform::Ended &) {
      throw; // a test's stand-in for ending the program must reach the test
    } catch (...) {
      platform::LogTrappedFailure(QStringLiteral("A tray icon handler failed"));
    }
  }
}

} // namespace tk
