#include "core/messages/message_trap.h"
#include "core/messages/messages.h"
#include "core/program.h"
#include "core/startup/smallest_screen.h"
#include "core/startup/startup_steps.h"

namespace {

bool TooSmall(QSizeF twips) {
  return twips.width() < SmallestScreenWidthTwips || twips.height() < SmallestScreenHeightTwips;
}

QString SizeText(QSizeF pixels) {
  return QStringLiteral("%1x%2").arg(qRound(pixels.width())).arg(qRound(pixels.height()));
}

// The screen as the program sees it, and the desktop's scale where the screen unscaled would do.
QString ScreenSeen(Program &p, QSize twips) {
  const QSizeF pixels(static_cast<double>(twips.width()) / p.platform.system.TwipsPerPixelX(),
                      static_cast<double>(twips.height()) / p.platform.system.TwipsPerPixelY());
  const double scale = p.platform.system.ScreenScale();
  if (scale > 1 && !TooSmall(QSizeF(twips) * scale)) {
    return QStringLiteral("Your %1 screen is scaled by %2 and so gives Pexolar %3.")
        .arg(SizeText(pixels * scale), QString::number(scale), SizeText(pixels));
  }
  return QStringLiteral("Your screen is %1.").arg(SizeText(pixels));
}

} // namespace

void AtStartConfirmScreen(Program &p) {
  MessageTrap(p, QStringLiteral("Pexolar:Bug:AtStartConfirmScreen"), [&] {
    const QSize screen = p.platform.system.ScreenTwips();
    if (TooSmall(screen)) {
      p.message.MessageKey = QStringLiteral("MessageSmallScreen");
      p.message.MessageSubject = ScreenSeen(p, screen);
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
