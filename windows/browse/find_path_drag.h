#pragma once
// The state of the find-program-path drag of the Add Item pane: from the press on the green
// button to the release over a window of the program to add.

#include "platform/platform.h"

#include <QPoint>
#include <QString>

#include <cstdint>
#include <vector>

struct FindPathDrag {
  // A drag is under way (-1) or not (0).
  int FindDragActive = 0;
  // The cursor at the last tick, and as the 16-bit values the window is looked up at.
  QPoint CursorPoint;
  std::int16_t CursorX = 0;
  std::int16_t CursorY = 0;
  // The window under the cursor at the last tick; 0 from the press until the first tick.
  platform::System::WindowHandle WindowUnderCursor = 0;
  // The process list copied at the press (entries 1 to ProcessCount), emptied at the release.
  int ProcessCount = 0;
  std::vector<QString> ProcessExeNames;
  std::vector<int> ProcessIds;
};
