#include "windows/program_windows.h"

#include "windows/browse/frm_browse.h"
#include "windows/choose/frm_choose.h"
#include "windows/quick/frm_quick.h"

struct ProgramWindows::Panes {
  Panes(Program &p, ProgramWindows &w) : Browse(p, w), Choose(p, w), Quick(p, w) {}
  frmBrowse Browse;
  frmChoose Choose;
  frmQuick Quick;
};

ProgramWindows::ProgramWindows(Program &p) : Main(p, *this), Help(p), p_(p) {}

ProgramWindows::~ProgramWindows() = default;

ProgramWindows::Panes &ProgramWindows::MadePanes() {
  if (!panes_) {
    panes_ = std::make_unique<Panes>(p_, *this);
  }
  return *panes_;
}

frmBrowse &ProgramWindows::Browse() { return MadePanes().Browse; }

frmChoose &ProgramWindows::Choose() { return MadePanes().Choose; }

frmQuick &ProgramWindows::Quick() { return MadePanes().Quick; }
