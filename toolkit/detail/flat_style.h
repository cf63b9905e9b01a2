#pragma once
// How check boxes, option buttons and drop-down lists are drawn: flat, in the two colours the
// program gave the control. The desktop's style shades these from the ground alone (a mark
// outlined a shade darker than its ground, a drop-down lit like a button), which vanishes on the
// program's coloured grounds; here the mark is outlined and filled in the text colour, and the
// drop-down's field is the ground colour itself, its arrow a narrow strip beside it. The sizes of
// marks stay the desktop style's.

class QStyle;

namespace tk {

// One style for all such controls, living as long as the application.
QStyle *FlatStyle();

} // namespace tk
