#pragma once
// Whether what a window writes fits where it writes it, measured in the font each control really
// draws with and against the room each control really gives, in pixels.
//
// CaptionsCutOff walks every control of a window, containers included, and measures every
// caption drawn: labels (wrapped inside their box), frames (on their top edge), check boxes and
// option buttons (beside their mark), command buttons. A window's own caption is not drawn: its
// windows have no title bar.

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
// The lines of a multi-line box's text that it has to wrap, its scroll bar taken into account.
QStringList LinesWrapped(const tk::TextBox &box);
