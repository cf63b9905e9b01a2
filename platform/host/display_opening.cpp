#include "platform/host/display_opening.h"

#include <QByteArray>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace platform::host {

namespace {

// A message Qt gave while the display opened, kept whole: its context points into Qt's own
// strings only for the length of the call.
struct HeldMessage {
  QtMsgType type;
  QByteArray file, function, category;
  int line;
  QString text;
};

QString &OpeningPlatform() {
  static QString platform;
  return platform;
}

// The platform variable was set by this program for its own opening, not by the user.
bool &PlatformSetHere() {
  static bool set = false;
  return set;
}

std::vector<HeldMessage> &Held() {
  static std::vector<HeldMessage> held;
  return held;
}

void HoldBack(QtMsgType type, const QMessageLogContext &context, const QString &text) {
  if (type == QtFatalMsg) {
    // Qt aborts after this call; the process ends here instead, without a core dump.
    std::fprintf(stderr, "%s\n", qPrintable(NoDisplayMessage(OpeningPlatform())));
    std::fflush(stderr);
    std::_Exit(1);
  }
  Held().push_back({type, context.file, context.function, context.category, context.line, text});
}

QString Quoted(const QString &text) { return QLatin1Char('"') + text + QLatin1Char('"'); }

} // namespace

QString ChooseDisplayPlatform(int argc, char **argv) {
  for (int i = 1; i + 1 < argc; ++i) {
    if (qstrcmp(argv[i], "-platform") == 0 || qstrcmp(argv[i], "--platform") == 0) {
      return QString::fromLocal8Bit(argv[i + 1]);
    }
  }
  if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    return qEnvironmentVariable("QT_QPA_PLATFORM");
  }
  // Only for the opening: DisplayOpening takes the variable back once the display is open, so
  // the programs Pexolar starts pick their own platform.
  qputenv("QT_QPA_PLATFORM", "xcb");
  PlatformSetHere() = true;
  return QStringLiteral("xcb");
}

QString NoDisplayMessage(const QString &platform) {
  const QString start = QStringLiteral("Pexolar can't show its windows: ");
  if (platform == QLatin1String("xcb")) {
    const QString display = qEnvironmentVariable("DISPLAY");
    return start + (display.isEmpty()
                        ? QStringLiteral("no X display is set (DISPLAY is empty).")
                        : QStringLiteral("the X display %1 can't be opened.").arg(Quoted(display)));
  }
  if (platform == QLatin1String("wayland")) {
    const QString socket = qEnvironmentVariable("WAYLAND_DISPLAY", QStringLiteral("wayland-0"));
    return start + QStringLiteral("no Wayland compositor answers at %1.").arg(Quoted(socket));
  }
  return start + QStringLiteral("the display platform %1 can't be started.").arg(Quoted(platform));
}

DisplayOpening::DisplayOpening(const QString &platform) {
  OpeningPlatform() = platform;
  previous_ = qInstallMessageHandler(HoldBack);
}

DisplayOpening::~DisplayOpening() {
  qInstallMessageHandler(previous_);
  if (PlatformSetHere()) {
    qunsetenv("QT_QPA_PLATFORM");
    PlatformSetHere() = false;
  }
  for (const HeldMessage &m : Held()) {
    const QMessageLogContext context(m.file.constData(), m.line, m.function.constData(),
                                     m.category.constData());
    previous_(m.type, context, m.text);
  }
  Held().clear();
}

} // namespace platform::host
