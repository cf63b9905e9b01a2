#pragma once
// Environment, screen, instance gate, processes and the window under the cursor on the host.

#include "platform/host/file_lock.h"
#include "platform/host/instance_gate.h"
#include "platform/host/proc_table.h"
#include "platform/platform.h"

#include <memory>

class QObject;

namespace platform::host {

class HostSystem : public System {
public:
  // The process table is normally the kernel's; a test can hand a folder laid out like it.
  explicit HostSystem(const Drives &drives, ProcTable processes = ProcTable());
  ~HostSystem() override;

  QString UserName() override;
  QString ComputerName() override;
  QString WindowsFolder() override;
  QString AppFolder() override;
  QDate Today() override;
  QSize ScreenTwips() override;
  double ScreenScale() override;
  QRect WorkAreaPixels() override;
  void WatchWorkArea(std::function<void()> onChange) override;
  int TwipsPerPixelX() override;
  int TwipsPerPixelY() override;
  PreviousInstance ActivatePreviousInstance(const QString &title) override;
  void ListenForInstances(const QString &title, std::function<void()> onActivate) override;
  DataFolderLock LockDataFolder(const QString &lockFile) override;
  std::vector<Process> Processes() override;
  WindowHandle WindowFromPoint(int x, int y) override;
  int WindowProcessId(WindowHandle window) override;
  std::optional<QString> ExecutablePath(int pid) override;
  [[noreturn]] void EndNow(int status) override;

private:
  const Drives &drives_;
  ProcTable processes_;
  InstanceGate gate_;
  FileLock dataFolderLock_;
  // Holds the connections to the screens while the work area is watched.
  std::unique_ptr<QObject> workAreaWatch_;
};

// The executable of a process, "" when it cannot be read.
QString ExecutableOf(int pid);

} // namespace platform::host
