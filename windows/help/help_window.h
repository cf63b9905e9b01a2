#pragma once
// The help window of the present showing, and what outlives it: its position. The window is loaded
// anew each time it is shown, so every showing gets a fresh frmHelp; once it unloads, the object is
// released when the event being handled is over, never while one of its own handlers still runs (a
// link unloads the window and then opens its page, and the bug offer's message loop may run
// meanwhile).

#include <QObject>

#include <functional>
#include <memory>

struct Program;
class frmHelp;

class HelpWindow {
public:
  explicit HelpWindow(Program &p);
  HelpWindow(const HelpWindow &) = delete;
  HelpWindow &operator=(const HelpWindow &) = delete;
  ~HelpWindow();

  // Shows the window, loading a fresh one when none is loaded.
  void Show();
  // Unloads the window, if one is loaded.
  void Unload();
  // The loaded window; null while none is.
  frmHelp *Window() const { return window_.get(); }

  // Runs after the window showed or went (HelpShown changed).
  std::function<void()> ShownOrGone;

  // The window's position remembered during this run, from its first background move on (-1).
  int HelpPosKnown = 0;
  int HelpTop = 0;
  int HelpLeft = 0;

private:
  friend class frmHelp; // retires itself as it unloads

  // The window unloaded: it goes to be released later.
  void Retire();

  Program &p_;
  std::unique_ptr<frmHelp> window_;
  // Holds the unloaded windows until they are released; whatever is left goes with it.
  QObject retired_;
};
