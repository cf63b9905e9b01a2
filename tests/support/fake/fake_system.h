#pragma once
// The environment, screen and instance gate as plain values a test sets before it starts the
// program. EndNow throws platform::Ended instead of ending the test program.

#include "platform/platform.h"

#include <map>

namespace platform::fake {

class FakeSystem : public System {
public:
  QString userName = QStringLiteral("tester");
  QString computerName = QStringLiteral("TESTPC");
  QString windowsFolder = QStringLiteral("C:\\Windows");
  QString appFolder = QStringLiteral("C:\\Pexolar");
  QDate today = QDate(2024, 3, 15);
  QSize screenTwips = QSize(1920 * 12, 1080 * 12);
  double screenScale = 1;
  QRect workAreaPixels = QRect(0, 0, 1920, 1040);
  int twipsPerPixel = 12;
  PreviousInstance previousInstance = PreviousInstance::None; // what ActivatePreviousInstance finds
  DataFolderLock dataFolderLock = DataFolderLock::Held;       // what LockDataFolder gives
  std::vector<Process> processes;
  bool processListFails = false;  // Processes throws Failure: no list can be taken
  bool processListBreaks = false; // Processes throws an error no caller expects
  // The desktop the window probe sees: the window at every point, the process owning each
  // window, each process's executable. What is not named there is none, 0 or not found.
  WindowHandle windowAtPoint = 0;
  std::map<WindowHandle, int> windowProcesses;
  std::map<int, QString> executablePaths;
  std::vector<QPoint> pointsProbed; // each point WindowFromPoint was asked for
  bool executablePathFails = false; // ExecutablePath throws Failure

  // What the program did with the gate.
  std::vector<QString> activationTitles;  // each title ActivatePreviousInstance was asked for
  QString listeningTitle;                 // the title ListenForInstances serves, empty if none
  std::function<void()> onActivate;       // its callback
  std::vector<QString> lockFiles;         // each file LockDataFolder was asked to lock
  std::function<void()> onWorkAreaChange; // what WatchWorkArea was given

  // A panel came, went or changed its size: the work area is the new one, and the watch hears.
  void ChangeWorkArea(const QRect &pixels) {
    workAreaPixels = pixels;
    if (onWorkAreaChange) {
      onWorkAreaChange();
    }
  }

  // A later instance knocks: runs the callback of ListenForInstances, if any.
  void KnockFromAnotherInstance() {
    if (onActivate) {
      onActivate();
    }
  }

  QString UserName() override { return userName; }
  QString ComputerName() override { return computerName; }
  QString WindowsFolder() override { return windowsFolder; }
  QString AppFolder() override { return appFolder; }
  QDate Today() override { return today; }
  QSize ScreenTwips() override { return screenTwips; }
  double ScreenScale() override { return screenScale; }
  QRect WorkAreaPixels() override { return workAreaPixels; }
  void WatchWorkArea(std::function<void()> onChange) override {
    onWorkAreaChange = std::move(onChange);
  }
  int TwipsPerPixelX() override { return twipsPerPixel; }
  int TwipsPerPixelY() override { return twipsPerPixel; }
  PreviousInstance ActivatePreviousInstance(const QString &title) override {
    activationTitles.push_back(title);
    return previousInstance;
  }
  DataFolderLock LockDataFolder(const QString &lockFile) override {
    lockFiles.push_back(lockFile);
    return dataFolderLock;
  }
  void ListenForInstances(const QString &title, std::function<void()> callback) override {
    listeningTitle = title;
    onActivate = std::move(callback);
  }
  std::vector<Process> Processes() override {
    if (processListFails) {
      throw Failure("no process list");
    }
    if (processListBreaks) {
      throw std::logic_error("the process list broke");
    }
    return processes;
  }
  WindowHandle WindowFromPoint(int x, int y) override {
    pointsProbed.emplace_back(x, y);
    return windowAtPoint;
  }
  int WindowProcessId(WindowHandle window) override {
    const auto found = windowProcesses.find(window);
    return found == windowProcesses.end() ? 0 : found->second;
  }
  std::optional<QString> ExecutablePath(int pid) override {
    if (executablePathFails) {
      throw Failure("the executable cannot be asked for");
    }
    const auto found = executablePaths.find(pid);
    return found == executablePaths.end() ? std::nullopt : std::optional(found->second);
  }
  [[noreturn]] void EndNow(int status) override { throw Ended{status}; }
};

} // namespace platform::fake
