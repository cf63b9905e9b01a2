/*
 * Each operation passes the window to tk::SetTopmost, true or false, inside MessageTrap with its
 * own bug key, so the two report apart.
 */
#include "windows/main/always_on_top.h"

#include "core/messages/message_trap.h"
#include "toolkit/desktop.h"

void ActionAlwaysOnTopOn(Program &p, tk::HWnd hWnd) {
  MessageTrap(p, QStringLiteral("Pexolar:Bug:ActionAlwaysOnTopOn"),
              [&] { tk::SetTopmost(hWnd, true); });
}

void ActionAlwaysOnTopOff(Program &p, tk::HWnd hWnd) {
  MessageTrap(p, QStringLiteral("Pexolar:Bug:ActionAlwaysOnTopOff"),
              [&] { tk::SetTopmost(hWnd, false); });
}
