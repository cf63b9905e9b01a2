#include "core/commands/command_box.h"
#include "core/program.h"
#include "toolkit/desktop.h"
#include "windows/main/always_on_top.h"
#include "windows/main/frm_main.h"

namespace {

constexpr int IdleTicksBeforeEmptying = 60;

// The cursor is over the control when it lies inside its window rectangle, edges included.
bool CursorOver(const tk::Control &control, QPoint cursor) {
  const tk::Rect r = tk::GetWindowRect(control.hWnd());
  return r.Left <= cursor.x() && cursor.x() <= r.Right && r.Top <= cursor.y() &&
         cursor.y() <= r.Bottom;
}

// Repaints a button only when its face changes.
void ShowFace(tk::PictureBox &button, const tk::Picture &face) {
  if (!(button.Picture() == face))
    button.setPicture(face);
}

} // namespace

// Faces change under the pointer only while it is over the bar: the poll runs from its coming to
// the first tick that finds it gone, which gives the faces once more and stops. A hidden or
// minimised bar is left with its buttons' plain faces, as it will show them again.
void frmMain::TimerMouseOver_Timer() {
  const QPoint cursor = tk::GetCursorPos();
  const bool overBar = PointerOverBar(cursor);
  const auto under = [&](const tk::Control &button) {
    return overBar && CursorOver(button, cursor);
  };
  const ThemeState &t = p_.theme;
  const WindowState &w = p_.windows;
  const auto menuFace = [&](tk::PictureBox &button, int face, bool active) {
    const auto slot = static_cast<std::size_t>(face);
    ShowFace(button, under(button) ? t.PicMenuDown.at(slot)
                     : active      ? t.PicMenuActive.at(slot)
                                   : t.PicMenu.at(slot));
  };

  ShowFace(PictureShowQuick, under(PictureShowQuick) ? t.PicSmallDown
                             : w.QuickShown != 0     ? t.PicToggleOn
                                                     : t.PicToggleOff);
  ShowFace(PictureZero,
           under(PictureZero)
               ? t.PicMidDown
               : t.PicMidUp.at(w.MainWidth == MainWidthMinimized ? ButtonRed : ButtonGreen));
  menuFace(PictureWeb, MenuFaceWeb, w.MainWidth == w.MainWidthWeb);
  menuFace(PictureHelp, MenuFaceHelp, w.HelpShown != 0);
  menuFace(PictureHide, MenuFaceHide, false);
  menuFace(PictureExit, MenuFaceExit, false);
  PictureMenu.ForEach(
      [&](int i, tk::PictureBox &button) { menuFace(button, i, i == w.OpenPaneIndex); });
  if (!overBar)
    TimerMouseOver.setEnabled(false);
}

void frmMain::WakeHoverPoll() {
  // Enabling a running timer would start its interval over.
  if (!TimerMouseOver.Enabled())
    TimerMouseOver.setEnabled(true);
}

bool frmMain::PointerOverBar(QPoint cursor) const {
  const tk::Rect r = tk::GetWindowRect(hWnd());
  return Visible() && !Minimized() && r.Left <= cursor.x() && cursor.x() < r.Right &&
         r.Top <= cursor.y() && cursor.y() < r.Bottom;
}

void frmMain::TimerOnTop_Timer() {
  ActionAlwaysOnTopOn(p_, hWnd());
  if (TextMain.Text().isEmpty())
    return;
  // The box is emptied at the 61st tick that finds text in it since the user last changed it.
  ++IdleTicks;
  if (IdleTicks > IdleTicksBeforeEmptying) {
    IdleTicks = 0;
    TextMainSetByCode(p_, QString());
  }
}
