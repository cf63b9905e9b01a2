#include "core/messages/message_trap.h"
#include "core/program.h"
#include "core/startup/startup_steps.h"

void AtStartPrevInstance(Program &p) {
  const QString title = p.start.AppTitle;
  MessageTrap(p, QStringLiteral("Pexolar:Bug:AtStartPrevInstance"), [&] {
    // While it searches, this copy must not find itself.
    p.start.AppTitle = QStringLiteral("BypassThisInstance");
    if (p.platform.system.ActivatePreviousInstance(title)) {
      p.platform.system.EndNow(0);
    }
  });
  // Also after a failed search: a copy left under another title could never be found by a later
  // start, and two copies would run side by side.
  p.start.AppTitle = title;
}
