#include "core/message_trap.h"
#include "core/program.h"
#include "core/startup_steps.h"

void AtStartPrevInstance(Program &p) {
  MessageTrap(p, QStringLiteral("Pexolar:Bug:AtStartPrevInstance"), [&] {
    const QString title = p.start.AppTitle;
    // While it searches, this copy must not find itself.
    p.start.AppTitle = QStringLiteral("BypassThisInstance");
    if (p.platform.system.ActivatePreviousInstance(title)) {
      p.platform.system.EndNow(0);
    }
    p.start.AppTitle = title;
  });
}
