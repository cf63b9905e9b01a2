#pragma once
// Driving the windows of a program on an X display through xdotool: finding them, clicking at
// twips positions, typing and pressing keys, and asking them to close.

#include <QElapsedTimer>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace e2e {

// The layout's unit: 12 twips per pixel in both directions.
constexpr int TwipsPerPixel = 12;

struct Window {
  unsigned long id = 0;
  QString name;   // its title
  QRect geometry; // on the screen, in pixels
};

class Desktop {
public:
  explicit Desktop(QString display) : display_(std::move(display)) {}

  QString Display() const { return display_; }

  // The program's windows that show, in no particular order.
  std::vector<Window> VisibleWindowsOf(qint64 pid) const;
  // The window's present title and geometry; nullopt when it no longer shows.
  std::optional<Window> Refresh(const Window &window) const;

  // Clicks the left button at a point given in twips from the window's top-left corner.
  void ClickAtTwips(const Window &window, int x, int y) const;
  // Presses the left button at a point given in twips from the window's top-left corner, moves
  // the mouse by the offset in pixels, and releases it there.
  void DragAtTwips(const Window &window, int x, int y, QPoint by) const;
  // Clicks the middle of a control given by its left, top, width and height in twips.
  void ClickControl(const Window &window, int left, int top, int width, int height) const;
  // Presses the left button at a screen point (pixels), moves the pointer to another, holds it
  // there for the time and releases the button.
  void Drag(QPoint from, QPoint to, int holdMs) const;
  // Moves the pointer to a screen point (pixels) without a button.
  void MovePointer(QPoint to) const;
  // Gives the window the keyboard and types the text, or presses keys ("Return", "ctrl+a").
  void Type(const Window &window, const QString &text) const;
  void Key(const Window &window, const QString &keys) const;
  // Types the text, or presses keys, wherever the keyboard is: no window is given it first, as a
  // person types into the window that has it.
  void TypeWhereFocused(const QString &text) const;
  void KeyWhereFocused(const QString &keys) const;
  // Asks the window to close, as a window manager's close button does.
  bool RequestClose(const Window &window) const;

private:
  // Runs xdotool on the display; its output, or nullopt when it failed.
  std::optional<QString> Xdotool(const QStringList &arguments) const;
  void Focus(const Window &window) const;

  QString display_;
  // The last click, which the next one must not turn into a double-click.
  mutable QElapsedTimer lastClick_;
  mutable QPoint lastClickAt_;
};

} // namespace e2e
