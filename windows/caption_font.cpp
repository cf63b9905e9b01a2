/*
 * Gives a control the 7.8-point MS Sans Serif, bold or plain.
 */
#include "windows/caption_font.h"

#include "toolkit/control.h"

void SetCaptionFont(tk::Control &control, bool bold) {
  control.setFontName(QStringLiteral("MS Sans Serif"));
  control.setFontSize(7.8);
  control.setFontBold(bold);
}
