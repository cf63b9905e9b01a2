#pragma once
// A drive table over a temporary folder: its own prefix, mount table and sysfs, none of the host's.

#include "platform/host/host_drives.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

class TempDrives {
public:
  TempDrives() {
    sources.prefix = Host(QStringLiteral("prefix"));
    sources.mountInfo = Host(QStringLiteral("mountinfo"));
    sources.sysfsRoot = Host(QStringLiteral("sys"));
    // The tests change the drives file and the mounts between two calls and look at once.
    sources.lookAgainAfter = std::chrono::milliseconds(0);
  }

  QString Host(const QString &relative) const { return root.path() + QLatin1Char('/') + relative; }

  // Writes a file below the temporary folder, creating its folders.
  void Write(const QString &relative, const QByteArray &content) const {
    const QString path = Host(relative);
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
  }

  void MakeFolder(const QString &relative) const { ASSERT_TRUE(QDir().mkpath(Host(relative))); }

  // The drives file; %1 stands for the temporary folder.
  void DrivesFile(const QString &text) const {
    Write(QStringLiteral("prefix/drives"), text.arg(root.path()).toUtf8());
  }

  QTemporaryDir root;
  platform::host::DriveSources sources;
};
