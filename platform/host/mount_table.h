#pragma once
// Mounted volumes from the kernel's mount table, and the drive type each one stands for.

#include <QString>

#include <vector>

namespace platform::host {

struct Mount {
  QString mountPoint; // unescaped
  QString fsType;     // "ext4", "fuse.sshfs", ...
  QString source;     // "/dev/sdb1", "server:/export", ...
  QString device;     // "8:17", major and minor
};

// Reads a mountinfo file (/proc/self/mountinfo format); a file that cannot be read gives none.
std::vector<Mount> ReadMounts(const QString &mountInfoPath);

// True for the places where volumes are mounted: /media, /run/media and /mnt and below.
bool IsVolumeMountPoint(const QString &mountPoint);

// The drive type of a mounted volume; sysfsRoot is normally "/sys".
int DriveTypeOfMount(const Mount &mount, const QString &sysfsRoot);

} // namespace platform::host
