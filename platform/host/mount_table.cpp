/*
 * Keeps the mounts parsed from a mountinfo file and rereads them only when the file changed.
 * Refresh opens the file once and keeps the descriptor. For the kernel's own file it then polls
 * for a change flag, and for another file it compares stamps. Parsing takes each line's mount
 * point, device numbers, type and source around the "-" separator. DriveTypeOfMount judges a mount
 * by its file system type first, then by where it is mounted, then by the removable flag of its
 * block device in sysfs.
 */
#include "platform/host/mount_table.h"

#include "platform/platform.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <linux/magic.h>
#include <poll.h>
#include <sys/vfs.h>
#include <unistd.h>

namespace platform::host {

namespace {

// The kernel writes blanks, tabs, newlines and backslashes in paths as three octal digits.
QString Unescape(const QByteArray &field) {
  const auto isOctal = [](char c) { return c >= '0' && c <= '7'; };
  QByteArray out;
  for (qsizetype i = 0; i < field.size(); ++i) {
    // "a\040b" becomes "a b"; a backslash with fewer than three octal digits after it is kept as
    // written.
    if (field[i] == '\\' && i + 3 < field.size() && isOctal(field[i + 1]) &&
        isOctal(field[i + 2]) && isOctal(field[i + 3])) {
      out.append(static_cast<char>(field.mid(i + 1, 3).toInt(nullptr, 8)));
      i += 3;
    } else {
      out.append(field[i]);
    }
  }
  return QString::fromUtf8(out);
}

bool IsUnder(const QString &path, const QString &folder) {
  // The slash keeps "/mediafoo" from counting as under "/media".
  return path == folder || path.startsWith(folder + QLatin1Char('/'));
}

bool FileSaysRemovable(const QString &folder) {
  QFile file(folder + QStringLiteral("/removable"));
  return file.open(QIODevice::ReadOnly) && file.readAll().trimmed() == "1";
}

// The block device's own sysfs folder says whether it is removable; a partition asks its disk.
bool SysfsSaysRemovable(const QString &deviceFolder) {
  const QString canonical = QFileInfo(deviceFolder).canonicalFilePath();
  if (canonical.isEmpty()) {
    return false;
  }
  if (QFileInfo::exists(canonical + QStringLiteral("/removable"))) {
    return FileSaysRemovable(canonical);
  }
  // A partition such as .../sdb/sdb1 has no removable file of its own, so its parent folder, the
  // disk's, is asked.
  return FileSaysRemovable(QFileInfo(canonical).path());
}

// id parent major:minor root mount-point options [optional fields...] - type source options
std::vector<Mount> ParseMounts(const QByteArray &table) {
  std::vector<Mount> mounts;
  for (const QByteArray &line : table.split('\n')) {
    const QList<QByteArray> fields = line.split(' ');
    const auto separator = fields.indexOf("-");
    // The separator must come after the mount point and be followed by both type and source; any
    // shorter line is skipped.
    if (fields.size() < 5 || separator < 5 || separator + 2 >= fields.size()) {
      continue;
    }
    mounts.push_back({Unescape(fields[4]), QString::fromUtf8(fields[separator + 1]),
                      Unescape(fields[separator + 2]), QString::fromUtf8(fields[2])});
  }
  return mounts;
}

QByteArray ReadWhole(int fd) {
  QByteArray content;
  // The descriptor stays open between refreshes, so each read starts again from the beginning; a
  // failed seek yields no mounts.
  if (::lseek(fd, 0, SEEK_SET) != 0) {
    return content;
  }
  char buffer[16384];
  for (;;) {
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) {
      continue;
    }
    if (got <= 0) {
      return content;
    }
    content.append(buffer, got);
  }
}

} // namespace

MountTable::MountTable(QString mountInfoPath) : path_(std::move(mountInfoPath)) {}

MountTable::~MountTable() {
  if (fd_ >= 0) {
    ::close(fd_);
  }
}

bool MountTable::KernelFlaggedChange() const {
  pollfd watched{fd_, POLLPRI, 0};
  return ::poll(&watched, 1, 0) > 0 && (watched.revents & (POLLPRI | POLLERR)) != 0;
}

bool MountTable::Refresh() {
  if (fd_ < 0) {
    fd_ = ::open(QFile::encodeName(path_).constData(), O_RDONLY | O_CLOEXEC);
    if (fd_ < 0) {
      // Only the first failure reports a change, to an empty table; fd_ stays -1, so each later
      // call tries the open again.
      const bool first = !read_;
      read_ = true;
      return first; // no mounts, until the file can be read
    }
    struct statfs where {};
    // Decided once per open: only the proc file system's table flags its changes through poll.
    kernelTable_ = ::fstatfs(fd_, &where) == 0 && where.f_type == PROC_SUPER_MAGIC;
  } else if (kernelTable_ ? !KernelFlaggedChange() : StampOf(fd_) == stamp_) {
    return false;
  }
  // The stamp is taken before the read, so a change made during the read shows up at the next
  // call.
  stamp_ = StampOf(fd_);
  mounts_ = ParseMounts(ReadWhole(fd_));
  read_ = true;
  return true;
}

bool IsVolumeMountPoint(const QString &mountPoint) {
  return IsUnder(mountPoint, QStringLiteral("/media")) ||
         IsUnder(mountPoint, QStringLiteral("/run/media")) ||
         IsUnder(mountPoint, QStringLiteral("/mnt"));
}

int DriveTypeOfMount(const Mount &mount, const QString &sysfsRoot) {
  const QString type = mount.fsType;
  if (type == QLatin1String("iso9660") || type == QLatin1String("udf")) {
    return CdRom;
  }
  if (type == QLatin1String("nfs") || type == QLatin1String("nfs4") ||
      type == QLatin1String("cifs") || type == QLatin1String("smb3") ||
      type == QLatin1String("fuse.sshfs") || type == QLatin1String("sshfs") ||
      type == QLatin1String("9p")) {
    return Network;
  }
  if (type == QLatin1String("tmpfs") || type == QLatin1String("ramfs")) {
    return RamDisk;
  }
  // /mnt counts as a volume mount point but not as user media here.
  const bool userMedia = IsUnder(mount.mountPoint, QStringLiteral("/media")) ||
                         IsUnder(mount.mountPoint, QStringLiteral("/run/media"));
  if (!mount.source.startsWith(QLatin1String("/dev/"))) {
    return userMedia ? Removable : Unknown;
  }
  const QString byName =
      sysfsRoot + QStringLiteral("/class/block/") + QFileInfo(mount.source).fileName();
  const QString byNumber = sysfsRoot + QStringLiteral("/dev/block/") + mount.device;
  const QString deviceFolder = QFileInfo::exists(byName) ? byName : byNumber;
  return userMedia || SysfsSaysRemovable(deviceFolder) ? Removable : Fixed;
}

} // namespace platform::host
