/*
 * Finds the user behind a whole-file lock by scanning the kernel's lock table for a FLOCK line
 * whose file field matches the device and inode, then reading the "Uid:" line of that line's
 * process status. Each step reads a whole /proc file, and a file that cannot be read or a line
 * that does not match ends in nullopt.
 */
#include "platform/host/lock_holder.h"

#include <QFile>
#include <QList>
#include <QString>

#include <sys/sysmacros.h>

namespace platform::host {

namespace {

QByteArray ReadProcFile(const QString &path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The process's effective user id, the second number of its "Uid:" line.
std::optional<uid_t> UserOfProcess(const QByteArray &pid) {
  const QByteArray status = ReadProcFile(QStringLiteral("/proc/%1/status").arg(pid));
  for (const QByteArray &line : status.split('\n')) {
    if (line.startsWith("Uid:")) {
      const QList<QByteArray> ids = line.mid(4).simplified().split(' ');
      bool ok = false;
      // After simplifying, "Uid:\t1000\t1001\t1000\t1000" gives "1000 1001 1000 1000", so ids[1]
      // is 1001, the effective id.
      const uint uid = ids.size() >= 2 ? ids[1].toUInt(&ok) : 0;
      return ok ? std::optional<uid_t>(uid) : std::nullopt;
    }
  }
  return std::nullopt;
}

} // namespace

std::optional<uid_t> LockHolderUser(dev_t dev, ino_t inode) {
  // "1: FLOCK  ADVISORY  WRITE 1234 08:02:393221 0 EOF"; a waiter's line holds "->" after the
  // number.
  const QByteArray file = QByteArray::number(major(dev), 16).rightJustified(2, '0') + ':' +
                          QByteArray::number(minor(dev), 16).rightJustified(2, '0') + ':' +
                          QByteArray::number(static_cast<qulonglong>(inode));
  for (const QByteArray &line : ReadProcFile(QStringLiteral("/proc/locks")).split('\n')) {
    const QList<QByteArray> fields = line.simplified().split(' ');
    // A waiter's line has "->" as its second field, so it fails the FLOCK test; the first matching
    // holder's process, fields[4], decides.
    if (fields.size() >= 6 && fields[1] == "FLOCK" && fields[5] == file) {
      return UserOfProcess(fields[4]);
    }
  }
  return std::nullopt;
}

} // namespace platform::host
