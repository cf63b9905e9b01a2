#pragma once
// What a top-level window tells the desktop before it maps, beyond what Qt says for it: it is on
// every workspace, as docks and panels are, and a window that belongs to the program's main window
// stands above that window (transient for it) and off the taskbar and the pager, so that the
// program has one taskbar entry. On displays other than X11 only Qt's own part is told.

class QWidget;

namespace tk::detail {

// Call while the window does not show; owner is the window it belongs to, or null for a window of
// its own.
void SetDesktopHints(QWidget &window, QWidget *owner);

} // namespace tk::detail
