#pragma once
// The X side of the end-to-end tests: a private Xvfb display, and the few requests a window
// manager makes that no command-line tool sends.

#include <QProcess>
#include <QSize>
#include <QString>

namespace e2e {

// An Xvfb server of its own on a free display number, answering once made; stopped when the
// object goes.
class VirtualScreen {
public:
  explicit VirtualScreen(QSize pixels = QSize(1280, 1024));
  ~VirtualScreen();
  VirtualScreen(const VirtualScreen &) = delete;
  VirtualScreen &operator=(const VirtualScreen &) = delete;

  bool Ready() const { return !display_.isEmpty(); }
  QString Display() const { return display_; } // ":N"
  QSize Pixels() const { return pixels_; }
  // Kills the server at once, as a logout takes the display away from the programs on it.
  void Kill();

private:
  bool TryStart(int number);

  QSize pixels_;
  QProcess xvfb_;
  QString display_;
};

// True when an X server answers on the display.
bool DisplayAnswers(const QString &display);

// Asks a window to close as a window manager does (WM_DELETE_WINDOW).
bool RequestClose(const QString &display, unsigned long window);

} // namespace e2e
