#pragma once
// The desktop work area in twips, and window positions computed without overflow: sums are formed
// in 64 bits and a result is held in the 32-bit range of a window position, so a wide or tall
// work area (two monitors, 2560 pixels and more) still gives exact limits.

struct Program;
namespace tk {
class Form;
} // namespace tk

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

// Where a window of the size may stand inside the work area (twips).
struct PositionLimits {
  int LeftMin = 0;
  int LeftMax = 0;
  int TopMin = 0;
  int TopMax = 0;
};
PositionLimits WorkAreaLimits(Program &p, int width, int height);

// Pulls the window inside the limits: an edge below its minimum onto the minimum, else one above
// its maximum onto the maximum.
void ClampInto(tk::Form &window, const PositionLimits &limits);
// The same for the work area at the window's present size.
void ClampIntoWorkArea(Program &p, tk::Form &window);
