#pragma once
// The benchmarks' disk: a host platform whose prefix is a temporary folder, so drive C: is that
// folder's drive_c, and helpers to lay files out on it.

#include "platform/host/host_platform.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace bench {

inline platform::host::DriveSources SourcesIn(const QTemporaryDir &prefix) {
  platform::host::DriveSources sources;
  sources.prefix = prefix.path();
  return sources;
}

// The host path of a path on drive C:, whose host folder is driveC or the prefix's drive_c.
inline QString HostOfDriveC(const QString &driveC, const QString &windowsPath) {
  return driveC + QLatin1Char('/') +
         windowsPath.mid(3).replace(QLatin1Char('\\'), QLatin1Char('/'));
}
inline QString HostOfDriveC(const QTemporaryDir &prefix, const QString &windowsPath) {
  return HostOfDriveC(prefix.path() + QStringLiteral("/drive_c"), windowsPath);
}

// An empty file, with the folders it needs; false when it could not be made.
inline bool MakeFile(const QString &hostPath) {
  QDir().mkpath(hostPath.left(hostPath.lastIndexOf(QLatin1Char('/'))));
  return QFile(hostPath).open(QIODevice::WriteOnly);
}

} // namespace bench
