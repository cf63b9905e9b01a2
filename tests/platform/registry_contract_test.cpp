// The registry values of the shell object, held by the host object and by the test fake alike.

#include "platform/host/host_drives.h"
#include "platform/host/host_shell.h"
#include "scoped_env.h"
#include "temp_drives.h"
#include "tests/support/fake/fake_platform.h"

#include <gtest/gtest.h>

namespace {

// The one value both implementations must accept: the program's entry under the current user's Run
// key.
const QString runValue = QStringLiteral(
    "HKEY_CURRENT_USER\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Run\\Tolvane Pexolar");

// Runs the real host shell over a temporary drive table, with C: below the temporary folder and Z:
// at the root. XDG_CONFIG_HOME points into that folder for the object's lifetime. Members are
// built in the order they are declared, so temp exists before config_ and drives_ use it. They are
// destroyed in reverse, so the variable is restored before the folder goes. The drives file is
// only written in the body, after drives_ and shell_ are built.
class HostRegistry {
public:
  HostRegistry() { temp.DrivesFile(QStringLiteral("c: fixed %1/c\nz: fixed /\n")); }
  platform::Shell &shell() { return shell_; }

private:
  TempDrives temp;
  ScopedEnv config_{"XDG_CONFIG_HOME", temp.Host(QStringLiteral("config")).toUtf8()};
  platform::host::HostDrives drives_{temp.sources};
  platform::host::HostShell shell_{drives_};
};

// Uses the fake platform's shell as it is, with no setup.
class FakeRegistry {
public:
  platform::Shell &shell() { return platform_.shell; }

private:
  platform::fake::FakePlatform platform_;
};

// Each typed test runs once for every type in Implementations, each time with a newly built
// Registry.
template <typename Registry> class RegistryContract : public testing::Test {
protected:
  platform::Shell &shell() { return registry.shell(); }
  Registry registry;
};

using Implementations = testing::Types<HostRegistry, FakeRegistry>;
TYPED_TEST_SUITE(RegistryContract, Implementations);

TYPED_TEST(RegistryContract, RunValueIsWrittenReadExactlyAndDeleted) {
  // Reading or deleting before anything has been written throws Failure.
  EXPECT_THROW(this->shell().RegRead(runValue), platform::Failure);
  EXPECT_THROW(this->shell().RegDelete(runValue), platform::Failure);

  // Each write replaces the last one, and the read must give back the exact text. This includes
  // quotes, a percent sign, a dollar sign, a backquote, a backslash followed by n, and an empty
  // string.
  for (const char *text : {"C:\\Pexolar\\Pexolar.exe", "E:\\My Apps\\Pexolar\\Pexolar.exe",
                           "C:\\100% \"odd\" $HOME `x` \\n", ""}) {
    SCOPED_TRACE(text);
    this->shell().RegWrite(runValue, QString::fromUtf8(text));
    EXPECT_EQ(this->shell().RegRead(runValue), QString::fromUtf8(text));
  }
  // After the delete the value is gone, so reading it throws again.
  this->shell().RegDelete(runValue);
  EXPECT_THROW(this->shell().RegRead(runValue), platform::Failure);
}

TYPED_TEST(RegistryContract, OtherKeysDoNotExist) {
  // Only the exact Run value is accepted. Another key, another hive, an empty value name, a nested
  // name and a bare name all fail on both write and read.
  for (const char *name :
       {"HKEY_CURRENT_USER\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\RunOnce\\Tolvane Pexolar",
        "HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Run\\Tolvane Pexolar",
        "HKEY_CURRENT_USER\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Run\\",
        "HKEY_CURRENT_USER\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Run\\a\\b",
        "Tolvane Pexolar"}) {
    SCOPED_TRACE(name);
    EXPECT_THROW(this->shell().RegWrite(QString::fromUtf8(name), QStringLiteral("x")),
                 platform::Failure);
    EXPECT_THROW(this->shell().RegRead(QString::fromUtf8(name)), platform::Failure);
  }
}

} // namespace
