#pragma once
// A notification area on an X display: trayer, a small stand-alone tray, along the top edge, where
// a program can hide its window behind an icon.

#include <QProcess>
#include <QString>

namespace bench {

class TrayHost {
public:
  explicit TrayHost(const QString &display);
  ~TrayHost();
  TrayHost(const TrayHost &) = delete;
  TrayHost &operator=(const TrayHost &) = delete;

  // True once the tray holds the display's notification area.
  bool Ready() const { return ready_; }

private:
  QProcess tray_;
  bool ready_ = false;
};

} // namespace bench
