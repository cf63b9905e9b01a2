#include "assets/frm_back.h"
#include "core/messages/message_trap.h"
#include "core/program.h"
#include "windows/choose/frm_choose.h"
#include "windows/choose/paint_choose_pages.h"
#include "windows/window_painting.h"

// The window, then its pages in the order Code And Command, Preferences, Launch List; each page
// paints all of its own controls, its lists and choices included.
void ThemeApplyOnChoose(Program &p, frmChoose &window, int t) {
  MessageTrap(p, QStringLiteral("Pexolar:Bug:ThemeApplyOnChoose"), [&] {
    window.setPicture(frmBack::ImageBack(t));
    window.PictureNo.setBackColor(p.theme.ThemeColorBack);
    PaintCodeCommandPage(p, window, t);
    PaintPreferencesPage(p, window, t);
    PaintLaunchListPage(p, window, t);
  });
}
