#pragma once
// Environment, screen, instance gate, processes and the window under the cursor on the host.

#include "platform/host/instance_gate.h"
#include "platform/platform.h"

namespace platform::host {

class HostSystem : public System {
public:
  explicit HostSystem(const Drives &drives);

  QString UserName() override;
  QString ComputerName() override;
  QString WindowsFolder() override;
  QString AppFolder() override;
  QDate Today() override;
  QSize ScreenTwips() override;
  QRect WorkAreaPixels() override;
  int TwipsPerPixelX() override;
  int TwipsPerPixelY() override;
  bool ActivatePreviousInstance(const QString &title) override;
  void ListenForInstances(const QString &title, std::function<void()> onActivate) override;
  std::vector<Process> Processes() override;
  std::optional<QString> ProgramUnderCursor() override;
  [[noreturn]] void EndNow(int status) override;

private:
  const Drives &drives_;
  InstanceGate gate_;
};

// The executable of a process, "" when it cannot be read.
QString ExecutableOf(int pid);

// The pid owning the top-level window under the cursor; nullopt when the display cannot tell.
std::optional<int> PidUnderCursor();

} // namespace platform::host
