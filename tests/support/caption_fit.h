#pragma once
// Whether what a window writes fits where it writes it, measured in the font each control really
// draws with and against the room each control really gives, in pixels; and whether anything is
// drawn over it.
//
// CaptionsCutOff walks every control of a window, containers included, and measures every
// caption drawn: labels (wrapped inside their box), frames (on their top edge), check boxes and
// option buttons (beside their mark), command buttons. A window's own caption is not drawn: its
// windows have no title bar. ContentsCutOff measures what the controls hold: the entries of
// lists and drop-downs and the text of boxes. DrawnOver finds texts that other controls cover and
// controls that cross the edge of their frame. Only controls that show are walked.

#include "toolkit/control.h"

#include <QSize>
#include <QString>
#include <QStringList>

#include <vector>

namespace tk {
class TextBox;
} // namespace tk

struct DrawnCaption {
  QString kind; // "label", "frame", "check box", "option button", "command button"
  QString caption;
  QSize needed;
  QSize room;
  bool Fits() const { return needed.width() <= room.width() && needed.height() <= room.height(); }
};

// Every caption the window's controls draw; controls without a caption are left out.
std::vector<DrawnCaption> DrawnCaptions(const tk::Container &window);
// One line for each caption that does not fit ("label "Your Name" needs 70 x 15, has 60 x 16").
QStringList CaptionsCutOff(const tk::Container &window);
// One line for each entry, prompt or box text that does not show whole: a drop-down's entries and
// prompt against its field, a list's rows against its width unless it scrolls sideways, a box's
// text against its inside unless a scroll bar reaches it.
QStringList ContentsCutOff(const tk::Container &window);
// One line for each text that meets another control (one it lies on or one drawn over it; the
// containers it lies in are its ground), and each control that crosses the edge of its frame.
// A control with a ground of its own may lie across a frame's top edge: it covers the line as
// the frame's caption does.
QStringList DrawnOver(const tk::Container &window);
// The lines of a multi-line box's text that it has to wrap, its scroll bar taken into account.
QStringList LinesWrapped(const tk::TextBox &box);
