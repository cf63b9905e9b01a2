#pragma once
// A program on the host platform whose prefix is a temporary folder (drive C: is its drive_c),
// with fake windows: what the benchmarks that read data files from the disk start from.

#include "core/program.h"
#include "tests/bench/host_drive_c.h"
#include "tests/support/fake_ui.h"

namespace bench {

struct ProgramOnDisk {
  // The host path of a path on drive C:.
  QString HostOf(const QString &windowsPath) const { return HostOfDriveC(prefix, windowsPath); }

  QTemporaryDir prefix;
  platform::host::HostPlatform host{SourcesIn(prefix)};
  platform::Platform services = host.services();
  FakeUi ui;
  Program p{services, ui};
};

} // namespace bench
