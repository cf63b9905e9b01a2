#pragma once
// Twips and pixels. The layout and every picture were made for 12 twips per pixel.

namespace tk {

constexpr int TwipsPerPixel = 12;

// Twips to the nearest pixel (halves round up, also for negative positions).
constexpr int ToPixels(int twips) {
  const int shifted = twips + TwipsPerPixel / 2;
  return shifted >= 0 ? shifted / TwipsPerPixel : -((-shifted + TwipsPerPixel - 1) / TwipsPerPixel);
}

constexpr int ToTwips(int pixels) { return pixels * TwipsPerPixel; }

// A point size as drawn on this screen: 12 twips per pixel is 120 pixels per inch.
constexpr int FontPixels(double points) { return static_cast<int>(points * 120.0 / 72.0 + 0.5); }

} // namespace tk
