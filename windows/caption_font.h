#pragma once
// The small sans-serif the windows write their captions, labels and options in.

namespace tk {
class Control;
} // namespace tk

void SetCaptionFont(tk::Control &control, bool bold);
