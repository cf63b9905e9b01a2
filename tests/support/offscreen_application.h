#pragma once
// The application the test programs and the screenshots of the windows run in: offscreen unless
// another platform is asked for, a private home away from the user's files, the Fusion style and
// a font loaded from the tests' own folder (so every machine draws alike), timers without real
// ticks, and modal windows that fail the test unless a test answers them.

#include <QApplication>
#include <QTemporaryDir>

#include <memory>

class OffscreenApplication {
public:
  OffscreenApplication(int &argc, char **argv);
  // False, with the reason written to stderr, when the home or the font could not be made.
  bool Ready() const { return ready_; }

private:
  QTemporaryDir home_;
  std::unique_ptr<QApplication> app_;
  bool ready_ = false;
};
