#pragma once
// Whether what a window shows can be read: the contrast of every text against the ground it is
// drawn on, taken from the pixels of the window as it shows (one grab of the whole window, so a
// transparent label is measured on the panel behind it and a covered text on what covers it).
//
// Each text is measured in the area its control draws it in: a label's box, a frame's caption,
// the caption beside a check mark, the inside of a box, the field of a drop-down list, each row
// of a list. The ground is the colour most of that area shows; the text is the pixel that stands
// out most from it. Texts of boxes and lists need 4.5:1, captions and labels 3:1, and the marks
// of check boxes and option buttons 3:1 against the ground of their control.

#include "toolkit/control.h"

#include <QImage>
#include <QRgb>
#include <QString>
#include <QStringList>

#include <vector>

namespace tk {
class Form;
} // namespace tk

// The contrast ratio of two colours, 1 to 21, by their relative luminance.
double ContrastRatio(QRgb a, QRgb b);
// The ground of an area of a picture: the colour most of it shows.
QRgb GroundIn(const QImage &picture, const QRect &area);
// The ink drawn on that ground in the area: the pixel that stands out most from it.
QRgb InkIn(const QImage &picture, const QRect &area, QRgb ground);

struct ShownText {
  QString kind; // "label", "frame", "check box", "option button", "box", "list", "drop-down",
                // "check mark", "option mark"
  QString text; // what it shows ("" for a mark)
  QRgb ground;
  QRgb ink;
  double needed; // 4.5 or 3
  double Contrast() const { return ContrastRatio(ground, ink); }
  bool Readable() const { return Contrast() >= needed; }
};

// Every text and mark the window's visible controls show, measured on `shown`, the window's own
// picture of itself.
std::vector<ShownText> ShownTexts(const tk::Container &window, const QImage &shown);
// One line for each text below its contrast ("box "C:\Apps" 2.61:1 on #000000, needs 4.5:1"),
// measured on a grab of the window.
QStringList TextsHardToRead(const tk::Form &window);
