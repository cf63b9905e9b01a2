#pragma once
// The colour a link takes under the mouse where its theme's own hover colour cannot be read on the
// window's ground (3:1): a pale yellow, lighter than the olive yellow of the dark themes' "Click
// Me", and readable on every dark ground.

#include "toolkit/color.h"

inline constexpr tk::Color ReadableHoverYellow = tk::RGB(255, 255, 128);
