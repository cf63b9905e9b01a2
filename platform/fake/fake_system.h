#pragma once
// The environment, screen and instance gate as plain values a test sets before it starts the
// program. EndNow throws platform::Ended instead of ending the test program.

#include "platform/platform.h"

namespace platform::fake {

class FakeSystem : public System {
public:
  QString userName = QStringLiteral("tester");
  QString computerName = QStringLiteral("TESTPC");
  QString windowsFolder = QStringLiteral("C:\\Windows");
  QString appFolder = QStringLiteral("C:\\Pexolar");
  QDate today = QDate(2024, 3, 15);
  QSize screenTwips = QSize(1920 * 12, 1080 * 12);
  QRect workAreaPixels = QRect(0, 0, 1920, 1040);
  int twipsPerPixel = 12;
  bool previousInstanceAnswers = false; // what ActivatePreviousInstance returns
  std::vector<Process> processes;
  std::optional<QString> programUnderCursor;

  // What the program did with the gate.
  std::vector<QString> activationTitles; // each title ActivatePreviousInstance was asked for
  QString listeningTitle;                // the title ListenForInstances serves, empty if none
  std::function<void()> onActivate;      // its callback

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
  QRect WorkAreaPixels() override { return workAreaPixels; }
  int TwipsPerPixelX() override { return twipsPerPixel; }
  int TwipsPerPixelY() override { return twipsPerPixel; }
  bool ActivatePreviousInstance(const QString &title) override {
    activationTitles.push_back(title);
    return previousInstanceAnswers;
  }
  void ListenForInstances(const QString &title, std::function<void()> callback) override {
    listeningTitle = title;
    onActivate = std::move(callback);
  }
  std::vector<Process> Processes() override { return processes; }
  std::optional<QString> ProgramUnderCursor() override { return programUnderCursor; }
  [[noreturn]] void EndNow(int status) override { throw Ended{status}; }
};

} // namespace platform::fake
