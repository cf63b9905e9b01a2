#pragma once
// The notification-area icon. It shows only where the desktop has a notification area; Show
// reports whether it could be shown, so that the program never hides its only window without a
// way back. Any activity on the icon (a click of any button, a double-click, an activation)
// reaches the program through Activity.

#include "toolkit/picture.h"

#include <QString>

#include <functional>
#include <memory>

class QSystemTrayIcon;

namespace tk {

class TrayIcon {
public:
  TrayIcon();
  TrayIcon(const TrayIcon &) = delete;
  TrayIcon &operator=(const TrayIcon &) = delete;
  ~TrayIcon();

  // Adds the icon with its tip; false when the desktop has no notification area.
  bool Show(const Picture &icon, const QString &tip);
  void Hide();
  bool Shown() const;

  std::function<void()> Activity;

  // Whether the desktop offers a notification area now.
  static bool Available();

  // Test hook: whether the desktop offers a notification area, instead of asking it.
  static void SetAvailableForTest(int available); // 1 yes, 0 no, -1 ask the desktop

  // What Activity would receive from the desktop (test drivers).
  void Activate();

private:
  std::unique_ptr<QSystemTrayIcon> icon_;
  bool shown_ = false;
};

} // namespace tk
