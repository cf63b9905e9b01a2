#include "core/messages/message_trap.h"
#include "core/messages/messages.h"
#include "core/program.h"
#include "core/startup/smallest_screen.h"
#include "core/startup/startup_steps.h"

void AtStartConfirmScreen(Program &p) {
  MessageTrap(p, QStringLiteral("Pexolar:Bug:AtStartConfirmScreen"), [&] {
    const QSize screen = p.platform.system.ScreenTwips();
    if (screen.width() < SmallestScreenWidthTwips || screen.height() < SmallestScreenHeightTwips) {
      p.message.MessageKey = QStringLiteral("MessageSmallScreen");
      MessageEnd(p);
      return;
    }
    ReadWorkArea(p);
    // A panel often starts after the program, which starts at login: the windows follow the
    // work area whenever it changes, once the bar is there.
    p.platform.system.WatchWorkArea([&p] {
      ReadWorkArea(p);
      if (p.ui.MainLoaded())
        p.ui.PullWindowsIntoWorkArea();
    });
  });
}

void ReadWorkArea(Program &p) {
  // Right and bottom are the first pixel outside the area, as the desktop reports them.
  const QRect area = p.platform.system.WorkAreaPixels();
  p.start.WorkAreaLeft = area.x();
  p.start.WorkAreaTop = area.y();
  p.start.WorkAreaRight = area.x() + area.width();
  p.start.WorkAreaBottom = area.y() + area.height();
}
