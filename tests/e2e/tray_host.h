#pragma once
// A notification area on an X display: trayer, a small panel that hosts the icons programs put in
// the system tray, at the bottom right of the screen; stopped when the object goes.

#include <QProcess>
#include <QString>

namespace e2e {

class TrayHost {
public:
  explicit TrayHost(const QString &display);
  ~TrayHost();
  TrayHost(const TrayHost &) = delete;
  TrayHost &operator=(const TrayHost &) = delete;

  // True once the panel has taken the screen's system tray, so an icon shown now docks in it.
  bool Ready() const { return ready_; }

private:
  QProcess trayer_;
  bool ready_ = false;
};

} // namespace e2e
