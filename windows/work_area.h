#pragma once
// The desktop work area in twips, and window positions computed without overflow: sums are formed
// in 64 bits and a result is held in the 32-bit range of a window position, so a wide or tall
// work area (two monitors, 2560 pixels and more) still gives exact limits.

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
