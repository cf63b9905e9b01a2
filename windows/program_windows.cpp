#include "windows/program_windows.h"

#include "core/program.h"
#include "windows/browse/frm_browse.h"
#include "windows/choose/frm_choose.h"
#include "windows/quick/frm_quick.h"
#include "windows/window_painting.h"

namespace {

// The window of the slot, made, loaded and painted at the first call. The slot holds it before it
// loads, so whatever its loading runs finds it made.
template <class Window>
Window &MadeAtFirstUse(std::unique_ptr<Window> &slot, Program &p, ProgramWindows &windows,
                       void (*paint)(Program &, Window &, int)) {
  if (!slot) {
    slot = std::make_unique<Window>(p, windows);
    slot->Load();
    paint(p, *slot, p.theme.ThemeIndex);
  }
  return *slot;
}

} // namespace

ProgramWindows::ProgramWindows(Program &p) : Main(p, *this), Help(p), Panes(p, *this), p_(p) {
  // The bar's help button shows whether the help window is open.
  Help.ShownOrGone = [this] { Main.WakeHoverPoll(); };
}

ProgramWindows::~ProgramWindows() = default;

frmBrowse &ProgramWindows::Browse() {
  return MadeAtFirstUse(browse_, p_, *this, &ThemeApplyOnBrowse);
}

frmChoose &ProgramWindows::Choose() {
  return MadeAtFirstUse(choose_, p_, *this, &ThemeApplyOnChoose);
}

frmQuick &ProgramWindows::Quick() { return MadeAtFirstUse(quick_, p_, *this, &ThemeApplyOnQuick); }
