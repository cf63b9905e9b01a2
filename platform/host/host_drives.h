#pragma once
// The drive table of the host: the letters of the prefix's "drives" file, then the mounted
// volumes the file does not name. A volume keeps its letter for the whole run; one that goes
// away stays in the table as a drive that is not ready.

#include "platform/host/drives_file.h"
#include "platform/host/file_stamp.h"
#include "platform/host/mount_table.h"
#include "platform/host/path_translation.h"
#include "platform/platform.h"

#include <chrono>
#include <map>

namespace platform::host {

struct DriveSources {
  QString prefix; // holds "drives" and drive_c/
  QString mountInfo = QStringLiteral("/proc/self/mountinfo");
  QString sysfsRoot = QStringLiteral("/sys");
  // The drives file and the mount table are looked at again at most this often: start-up asks
  // for thousands of paths in a row, and no one plugs in a drive or edits the file faster.
  std::chrono::milliseconds lookAgainAfter{100};

  // PEXOLAR_PREFIX, else $XDG_DATA_HOME/pexolar, else ~/.local/share/pexolar.
  static DriveSources FromEnvironment();
};

class HostDrives : public Drives {
public:
  explicit HostDrives(DriveSources sources);

  std::optional<QString> ToHost(const QString &windowsPath) const override;
  std::optional<QString> ToWindows(const QString &hostPath) const override;
  std::vector<Drive> List() const override;
  // The prefix's "drives" file.
  QString TableFile() const override;

  // ToHost, with the stamp of the host path: the file system asks whether a path is there on
  // every launch-list item at start-up, and one look at the disk is then enough.
  std::optional<HostEntry> Locate(const QString &path) const;

  // The path as the drives name it. A host path (one starting with "/", as a Linux user types it)
  // becomes the Windows path of the drive that holds it, so that it is found and tested the same
  // way as one typed with its drive letter; "" when no drive holds it. Any other path is given
  // back as it is.
  QString DrivePath(const QString &path) const;

  // The table as it stands now: the file's drives first, then the volumes. The drives file and
  // the mount table are read again only when they changed; whether a drive's folder is there is
  // asked every time.
  std::vector<DriveFolder> Table() const;

private:
  // Creates drive_c/, drive_c/Windows/ and the default drives file, on first use.
  void CreatePrefix() const;
  // Reads the drives file again when it changed; true when it was read.
  bool RefreshFileDrives() const;
  // Gives new volumes the free letters from D: on and marks those that went away not ready.
  void UpdateVolumes() const;
  // Brings known_ up to date with the drives file and the mount table.
  void Refresh() const;
  // Looks at the drives file and the mount table; true when either changed.
  bool LookForChanges() const;

  DriveSources sources_;
  mutable FileStamp drivesFileStamp_;
  mutable bool drivesFileRead_ = false;
  mutable std::vector<DriveFolder> fileDrives_;
  mutable MountTable mounts_;
  // Mount point -> the drive it became during this run.
  mutable std::map<QString, DriveFolder> volumes_;
  // The file's drives, taken as ready, then the volumes; rebuilt only when either changed.
  mutable std::vector<DriveFolder> known_;
  mutable std::optional<std::chrono::steady_clock::time_point> lookedAt_;
};

} // namespace platform::host
