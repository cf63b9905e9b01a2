#pragma once
// Every platform service as an in-memory fake, wired together. By default drive C: is fixed and
// holds the Windows folder, the program folder C:\Pexolar with its file Pexolar.exe, and the
// special folders under C:\Users\tester; nothing of that set-up is in the call logs.

#include "tests/support/fake/fake_drives.h"
#include "tests/support/fake/fake_file_system.h"
#include "tests/support/fake/fake_launcher.h"
#include "tests/support/fake/fake_shell.h"
#include "tests/support/fake/fake_system.h"

namespace platform::fake {

class FakePlatform {
public:
  FakePlatform();
  FakePlatform(const FakePlatform &) = delete;
  FakePlatform &operator=(const FakePlatform &) = delete;

  FakeDrives drives;
  FakeFileSystem fs{drives};
  FakeShell shell{fs};
  FakeLauncher launcher;
  FakeSystem system;

  Platform services() { return Platform{drives, fs, shell, launcher, system}; }
};

} // namespace platform::fake
