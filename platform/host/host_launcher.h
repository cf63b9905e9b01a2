#pragma once
// Opening targets and starting command lines on the host. Every start hands the program an
// argument vector; nothing goes through a shell, and no target can be read as an option. What is
// started works in the user's home folder, or in its own folder when named by its path, never in
// Pexolar's: a removable drive is kept busy only by what lives on it.

#include "platform/platform.h"

#include <memory>

namespace platform::host {

class HostLauncher : public Launcher {
public:
  HostLauncher(const Drives &drives, QString windowsFolder);
  ~HostLauncher() override;
  HostLauncher(const HostLauncher &) = delete;
  HostLauncher &operator=(const HostLauncher &) = delete;

  int ShellOpen(const QString &target) override;
  void ReportOpenerFailures(OpenerFailureReport report) override;
  bool StartCommandLine(const QString &commandLine) override;
  bool HasSettingsProgram() override;
  void StartScreenSaver() override;

private:
  // A file, folder or program on the host; target is what the caller named it.
  int OpenHostPath(const QString &hostPath, const QString &target, const QString &programFolder);
  // Hands the host path or address to xdg-open, whose end is reported when it failed.
  bool StartOpener(const QString &opened, const QString &target);
  bool OpenFolder(const QString &folder);
  // The desktop's settings program; "" when none is installed.
  static QString SettingsProgram();

  const Drives &drives_;
  QString windowsFolder_;
  // Shared with the openers still running, which may end after the launcher.
  std::shared_ptr<OpenerFailureReport> report_;
};

} // namespace platform::host
