#pragma once
// The drive table of the host: the letters of the prefix's "drives" file, then the mounted
// volumes the file does not name. A volume keeps its letter for the whole run; one that goes
// away stays in the table as a drive that is not ready.

#include "platform/host/drives_file.h"
#include "platform/platform.h"

#include <map>

namespace platform::host {

struct DriveSources {
  QString prefix; // holds "drives" and drive_c/
  QString mountInfo = QStringLiteral("/proc/self/mountinfo");
  QString sysfsRoot = QStringLiteral("/sys");

  // PEXOLAR_PREFIX, else $XDG_DATA_HOME/pexolar, else ~/.local/share/pexolar.
  static DriveSources FromEnvironment();
};

class HostDrives : public Drives {
public:
  explicit HostDrives(DriveSources sources);

  std::optional<QString> ToHost(const QString &windowsPath) const override;
  std::optional<QString> ToWindows(const QString &hostPath) const override;
  std::vector<Drive> List() const override;

  // The table as it stands now: the file's drives first, then the volumes.
  std::vector<DriveFolder> Table() const;

private:
  void CreatePrefixOnFirstUse() const;
  std::vector<DriveFolder> FileDrives() const;
  // Gives new volumes the free letters from D: on and marks those that went away not ready.
  void UpdateVolumes(const std::vector<DriveFolder> &fileDrives) const;

  DriveSources sources_;
  // Mount point -> the drive it became during this run.
  mutable std::map<QString, DriveFolder> volumes_;
};

} // namespace platform::host
