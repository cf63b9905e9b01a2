#pragma once
// The smallest screen Pexolar runs on: the one on which the main bar and each of its windows fit
// whole, at 12 twips per pixel. The widest window is the QuickLauncher (10332 twips); the tallest
// stack is the bar (348) with a pane opened 120 twips below it (8652).

constexpr int SmallestScreenWidthTwips = 10332;
constexpr int SmallestScreenHeightTwips = 348 + 120 + 8652;

// The same in pixels, as the refusal names them.
constexpr int SmallestScreenWidthPixels = SmallestScreenWidthTwips / 12;   // 861
constexpr int SmallestScreenHeightPixels = SmallestScreenHeightTwips / 12; // 760
