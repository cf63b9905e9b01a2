#pragma once
// Colours as the program writes them: an RGB value (red in the low byte), or a system colour with
// the top bit set and the system colour's index in the low byte.

#include <QColor>

#include <cstdint>

namespace tk {

using Color = std::uint32_t;

constexpr Color RGB(int red, int green, int blue) {
  return static_cast<Color>(red & 0xFF) | (static_cast<Color>(green & 0xFF) << 8) |
         (static_cast<Color>(blue & 0xFF) << 16);
}

constexpr Color SystemColorFlag = 0x80000000u;
constexpr Color SystemWindowBackground = 0x80000005u;
constexpr Color SystemWindowText = 0x80000008u;
constexpr Color SystemHighlight = 0x8000000Du;
constexpr Color SystemHighlightText = 0x8000000Eu;
constexpr Color SystemButtonFace = 0x8000000Fu;
constexpr Color SystemButtonText = 0x80000012u;

constexpr bool IsSystemColor(Color c) { return (c & SystemColorFlag) != 0; }

// The colour to draw with; system colours come from the desktop's palette.
QColor ToQColor(Color c);

} // namespace tk
