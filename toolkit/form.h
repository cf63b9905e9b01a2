#pragma once
// A borderless top-level window. A program window derives from it, owns its controls as members
// and overrides Form_Load / Form_QueryUnload / Form_Unload for its Load, QueryUnload and Unload
// events.

#include "toolkit/control.h"
#include "toolkit/picture.h"

#include <QString>

#include <functional>

class QEventLoop;

namespace tk {

class Timer;

// Why a window is about to unload (the UnloadMode of Form_QueryUnload).
enum UnloadMode : int { vbFormControlMenu = 0, vbFormCode = 1 };

class Form : public Container {
public:
  Form();
  ~Form() override;

  // Load: runs Form_Load once until the next Unload. Show loads first when needed.
  void Load();
  bool Loaded() const { return loaded_; }
  // Unload: runs Form_QueryUnload, then, unless it cancelled, Form_Unload (exactly once per load),
  // hides the window, stops its timers and ends a modal display. A window-manager close unloads
  // the same way (UnloadMode vbFormControlMenu instead of vbFormCode). The object stays valid;
  // its owner may destroy it once the call that unloaded it has returned. When Form_Unload
  // throws, the window stays loaded and shown: Unload passes the error on, a window-manager
  // close keeps the window.
  void Unload();

  // Shows and activates the window, bringing it back when the desktop minimised it.
  void Show();
  // Shows the window without taking the focus from the active window (the panes).
  void ShowNoActivate();
  // Shows the window modally: returns when it is hidden or unloaded. Other windows of the
  // program take no input meanwhile; timers keep ticking. In tests the modal hook answers.
  void ShowModal();
  void Hide();
  // Minimises the window as the desktop's own minimise does; Show brings it back.
  void Minimize();
  bool IsMinimized() const;
  // True while the window shows; Visible() is the same, and setVisible shows or hides.
  bool IsShown() const;
  bool Visible() const override { return IsShown(); }
  void setVisible(bool visible) override;
  // True while the desktop keeps the shown window minimised, out of sight.
  bool Minimized() const;

  // The pointer came over the window from outside it (or the window appeared under it).
  std::function<void()> PointerArrived;
  // The window was minimised or came back from it (Minimized() tells which).
  std::function<void()> MinimizedChanged;

  QString Caption() const { return caption_; }
  void setCaption(const QString &caption);

  // Background picture, drawn unscaled from the top-left over the background colour.
  tk::Picture Picture() const { return picture_; }
  void setPicture(const tk::Picture &picture);

  // The window's icon (taskbar, switcher, tray).
  tk::Picture Icon() const { return icon_; }
  void setIcon(const tk::Picture &icon);

  // The program's main window: its one window on the taskbar. Every form shown while the main
  // window shows (not minimised) belongs to it: it stands above it and is off the taskbar. Every
  // form is on all workspaces. Null: no main window (then each form is a window of its own).
  static void SetMainWindow(Form *main);
  // The window the form belongs to while it shows, or null.
  const Form *Owner() const { return owner_; }

  // Test hook: when set, ShowModal calls it instead of running a nested event loop, and the hook
  // answers the window (normally by clicking its controls). Returns the hook it replaces.
  static std::function<void(Form &)> SetModalHook(std::function<void(Form &)> hook);
  // Test fallback: answers a modal window while no hook is set (the test main installs one that
  // fails the test), so that no test ever waits in a nested loop for a person.
  static void SetModalFallback(std::function<void(Form &)> fallback);

protected:
  virtual void Form_Load() {}
  // Asked before Form_Unload, by the program's Unload (vbFormCode) or a window manager's close
  // (vbFormControlMenu); a nonzero Cancel keeps the window loaded and as it is.
  virtual void Form_QueryUnload(int & /*Cancel*/, int /*UnloadMode*/) {}
  virtual void Form_Unload() {}

private:
  friend class Timer;
  void UnloadBy(int mode);
  void EndModal();
  // Tells the desktop where the window belongs, before it maps.
  void TakeDesktopPlace();

  QString caption_;
  tk::Picture picture_;
  tk::Picture icon_;
  bool loaded_ = false;
  bool unloading_ = false;
  QEventLoop *modalLoop_ = nullptr;
  bool modalShown_ = false;
  const Form *owner_ = nullptr;
  std::vector<Timer *> timers_;
};

} // namespace tk
