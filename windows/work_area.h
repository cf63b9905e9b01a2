#pragma once
// The desktop work area in twips, and window positions computed without overflow: sums are formed
// in 64 bits and a result is held in the 32-bit range of a window position, so a wide or tall
// work area (two monitors, 2560 pixels and more) still gives exact limits.

namespace tk {
class Form;
} // namespace tk

struct Program;

struct WorkAreaTwips {
  long long Left = 0;
  long long Top = 0;
  long long Right = 0;
  long long Bottom = 0;
};

// The work-area edges (pixels) times the screen's twips-per-pixel factors.
WorkAreaTwips WorkAreaInTwips(Program &p);

// A position computed in 64 bits, held in the range of a window position.
int ToPosition(long long twips);

// The least and greatest Left and Top that keep a window of the size inside the work area.
struct PositionLimits {
  int LeftMin = 0;
  int LeftMax = 0;
  int TopMin = 0;
  int TopMax = 0;
};
PositionLimits WorkAreaLimits(Program &p, int width, int height);

// Brings the window within the limits: a Left beyond its greatest becomes the greatest, and then
// one below its least the least; the same for Top. A window larger than the work area thus keeps
// its top-left part on it, where its title and first controls are.
void ClampPosition(tk::Form &window, const PositionLimits &limits);
