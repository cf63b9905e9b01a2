/*
 * Builds every host service around one shared drive table and hands them out together as a
 * Platform.
 */
#pragma once
// Every platform service of the host, wired together.

#include "platform/host/host_drives.h"
#include "platform/host/host_file_system.h"
#include "platform/host/host_launcher.h"
#include "platform/host/host_shell.h"
#include "platform/host/host_system.h"

namespace platform::host {

class HostPlatform {
public:
  explicit HostPlatform(DriveSources sources = DriveSources::FromEnvironment())
      : drives(std::move(sources)) {}
  HostPlatform(const HostPlatform &) = delete;
  HostPlatform &operator=(const HostPlatform &) = delete;

  // Members are built in declaration order: each service refers to drives, and launcher needs
  // system already built for its Windows folder.
  HostDrives drives;
  HostFileSystem fs{drives};
  HostShell shell{drives};
  HostSystem system{drives};
  HostLauncher launcher{drives, system.WindowsFolder()};

  Platform services() { return Platform{drives, fs, shell, launcher, system}; }
};

} // namespace platform::host
