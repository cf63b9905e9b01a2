#pragma once
// A drive table held in memory: letters with a type and a ready flag. Drive X stands for the
// host folder "/x", so paths translate both ways without touching the disk.

#include "platform/platform.h"

#include <map>

namespace platform::fake {

class FakeDrives : public Drives {
public:
  FakeDrives(); // knows C:, fixed and ready

  void SetDrive(QChar letter, int type, bool ready = true); // adds or replaces
  // The drive for a letter in either case; nullptr when unknown.
  const Drive *Find(QChar letter) const;

  std::optional<QString> ToHost(const QString &windowsPath) const override;
  std::optional<QString> ToWindows(const QString &hostPath) const override;
  std::vector<Drive> List() const override;
  QString TableFile() const override { return tableFile; }

  QString tableFile = QStringLiteral("/home/tester/.local/share/pexolar/drives");

private:
  std::map<QChar, Drive> drives_;
};

} // namespace platform::fake
