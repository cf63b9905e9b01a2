/*
 * Returns a fresh picture on each call, chosen by p.start.StartingUp at that moment, so faces set
 * during start-up stay until a handler sets them again.
 */
#include "core/messages/message_faces.h"

#include "assets/frm_but.h"
#include "core/program.h"

tk::Picture MessageFaceEnabled(const Program &p) {
  return p.start.StartingUp ? frmBut::ImageMU(2) : p.theme.PicMidUp.at(ButtonGreen);
}

tk::Picture MessageFaceDisabled(const Program &p) {
  return p.start.StartingUp ? frmBut::ImageMZ(0) : p.theme.PicMidDisabled;
}

tk::Picture MessageFacePressed(const Program &p) {
  return p.start.StartingUp ? frmBut::ImageMD(1) : p.theme.PicMidDown;
}
