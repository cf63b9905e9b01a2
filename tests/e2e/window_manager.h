#pragma once
// An ordinary Linux desktop on a private display: the openbox window manager, with or without a
// tint2 panel (a taskbar, no notification area), and what the desktop's taskbar and pager read
// from the windows (EWMH properties).

#include <QProcess>
#include <QRect>
#include <QString>
#include <QTemporaryDir>

#include <memory>
#include <optional>
#include <vector>

namespace e2e {

// openbox on the display, managing windows once made; it ends with the object.
class WindowManager {
public:
  explicit WindowManager(const QString &display);
  ~WindowManager();
  WindowManager(const WindowManager &) = delete;
  WindowManager &operator=(const WindowManager &) = delete;

  bool Ready() const { return ready_; }

private:
  QProcess openbox_;
  bool ready_ = false;
};

// A tint2 panel along the top or bottom edge of the screen, as tall as asked, holding a taskbar
// only; it reserves its strip, so the work area shrinks by it once it shows. It ends with the
// object.
class Panel {
public:
  enum class Edge { Top, Bottom };
  Panel(const QString &display, Edge edge, int height);
  ~Panel();
  Panel(const Panel &) = delete;
  Panel &operator=(const Panel &) = delete;

  // Whether the work area left the panel's strip out within the time.
  bool Ready() const { return ready_; }

private:
  QTemporaryDir folder_;
  QProcess tint2_;
  bool ready_ = false;
};

// What the desktop knows of its windows, read from the X server.
namespace ewmh {
// The work area of the first workspace (_NET_WORKAREA), in pixels; the whole screen when the
// window manager tells none.
QRect WorkArea(const QString &display);
// The windows the window manager manages (_NET_CLIENT_LIST).
std::vector<unsigned long> ClientList(const QString &display);
// Whether the window's _NET_WM_STATE holds the state, by its atom's name.
bool HasState(const QString &display, unsigned long window, const char *state);
// The workspace the window is on (_NET_WM_DESKTOP), 0xFFFFFFFF for all; nullopt when it tells
// none.
std::optional<unsigned long> DesktopOf(const QString &display, unsigned long window);
// The window's class and instance names (WM_CLASS), class first.
std::pair<QString, QString> ClassOf(const QString &display, unsigned long window);
// The window manager's iconic state (WM_STATE 3): the window is minimised.
bool IsMinimised(const QString &display, unsigned long window);
// Asks the window manager to bring the window up and give it the focus, as a click on its
// taskbar entry does.
void ActivateFromTaskbar(const QString &display, unsigned long window);
// Asks the window manager to show another workspace, as a pager does; true once it shows it.
bool SwitchToWorkspace(const QString &display, int workspace);
} // namespace ewmh

} // namespace e2e
