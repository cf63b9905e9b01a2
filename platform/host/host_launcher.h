#pragma once
// Opening targets and starting command lines on the host. Every start hands the program an
// argument vector; nothing goes through a shell, and no target can be read as an option.

#include "platform/platform.h"

namespace platform::host {

class HostLauncher : public Launcher {
public:
  // The result codes of the "open" verb that the program sees.
  static constexpr int Opened = 42;
  static constexpr int FileNotFound = 2;
  static constexpr int NoAssociation = 31;

  HostLauncher(const Drives &drives, QString windowsFolder);

  int ShellOpen(const QString &target) override;
  bool StartCommandLine(const QString &commandLine) override;
  bool HasSettingsProgram() override;
  void StartScreenSaver() override;

private:
  int OpenHostPath(const QString &hostPath);
  bool OpenFolder(const QString &folder);
  // The desktop's settings program; "" when none is installed.
  static QString SettingsProgram();

  const Drives &drives_;
  QString windowsFolder_;
};

} // namespace platform::host
