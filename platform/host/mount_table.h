#pragma once
// Mounted volumes from the kernel's mount table, and the drive type each one stands for.

#include "platform/host/file_stamp.h"

#include <QString>

#include <vector>

namespace platform::host {

struct Mount {
  QString mountPoint; // unescaped
  QString fsType;     // "ext4", "fuse.sshfs", ...
  QString source;     // "/dev/sdb1", "server:/export", ...
  QString device;     // "8:17", major and minor
};

// A mountinfo file (/proc/self/mountinfo format), read again only after it changed: every path
// translation asks for the volumes, and reading the kernel's table each time would make every
// file call slow. The kernel flags an open mountinfo file when anything is mounted or unmounted;
// a plain file standing in for it (rewritten in place) counts as changed when its stamp does.
class MountTable {
public:
  explicit MountTable(QString mountInfoPath);
  ~MountTable();
  MountTable(const MountTable &) = delete;
  MountTable &operator=(const MountTable &) = delete;

  // True when the mounts were read anew (always at the first call). While the file cannot be
  // opened there are no mounts.
  bool Refresh();
  const std::vector<Mount> &Mounts() const { return mounts_; }

private:
  bool KernelFlaggedChange() const;

  QString path_;
  int fd_ = -1;
  bool kernelTable_ = false; // the kernel's own file, which flags its changes
  bool read_ = false;
  FileStamp stamp_;
  std::vector<Mount> mounts_;
};

// True for the places where volumes are mounted: /media, /run/media and /mnt and below.
bool IsVolumeMountPoint(const QString &mountPoint);

// The drive type of a mounted volume; sysfsRoot is normally "/sys".
int DriveTypeOfMount(const Mount &mount, const QString &sysfsRoot);

} // namespace platform::host
