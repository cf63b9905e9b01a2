/*
 * Starts openbox and a tint2 panel on a display, and reads or sends the EWMH data a taskbar and
 * pager use. Each read opens its own X connection, closed by the Connection deleter, and most
 * reads go through LongProperty. WindowManager is ready once openbox marks the root window. Panel
 * writes its config into its temporary folder and is ready once the work area has shrunk by its
 * height.
 */
#include "tests/e2e/window_manager.h"

#include "tests/e2e/polling.h"

#include <QFile>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <memory>

namespace e2e {

namespace {

constexpr int StartTimeoutMs = 10000;

struct DisplayCloser {
  void operator()(Display *display) const { XCloseDisplay(display); }
};
using Connection = std::unique_ptr<Display, DisplayCloser>;

Connection Open(const QString &display) {
  return Connection(XOpenDisplay(display.toLocal8Bit().constData()));
}

// A property of 32-bit items (CARDINAL, WINDOW, ATOM), as longs; empty when absent.
std::vector<unsigned long> LongProperty(const QString &display, unsigned long window,
                                        const char *name, Atom type, bool ofRoot = false) {
  // Reads up to 4096 items of the given type from the window, or from the root when ofRoot is set.
  // A missing property, an unopened display or a format other than 32 gives an empty vector.
  std::vector<unsigned long> items;
  const Connection x = Open(display);
  if (!x) {
    return items;
  }
  const ::Window from = ofRoot ? DefaultRootWindow(x.get()) : window;
  Atom actualType = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char *data = nullptr;
  if (XGetWindowProperty(x.get(), from, XInternAtom(x.get(), name, False), 0, 4096, False, type,
                         &actualType, &format, &count, &after, &data) == Success &&
      data != nullptr) {
    if (format == 32) {
      // Xlib hands format-32 data as an array of longs whatever the width of long, so the items
      // are read as unsigned long.
      const auto *values = reinterpret_cast<const unsigned long *>(data);
      items.assign(values, values + count);
    }
    XFree(data);
  }
  return items;
}

void StartQuietly(QProcess &process, const QString &display, const QString &program,
                  const QStringList &arguments) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("DISPLAY"), display);
  process.setProcessEnvironment(environment);
  process.setStandardOutputFile(QProcess::nullDevice());
  process.setStandardErrorFile(QProcess::nullDevice());
  process.start(program, arguments);
}

} // namespace

WindowManager::WindowManager(const QString &display) {
  StartQuietly(openbox_, display, QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
  // Waits for _NET_SUPPORTING_WM_CHECK on the root window, which openbox sets once it manages
  // windows; a failed start skips the wait.
  ready_ =
      openbox_.waitForStarted() &&
      WaitUntil(
          [&] {
            return !LongProperty(display, 0, "_NET_SUPPORTING_WM_CHECK", XA_WINDOW, true).empty();
          },
          StartTimeoutMs);
}

WindowManager::~WindowManager() { Stop(openbox_); }

Panel::Panel(const QString &display, Edge edge, int height) {
  const QString config = folder_.filePath(QStringLiteral("tint2rc"));
  QFile file(config);
  if (!file.open(QIODevice::WriteOnly)) {
    return;
  }
  const QByteArray position = edge == Edge::Top ? "top" : "bottom";
  file.write("panel_items = T\n"
             "panel_size = 100% " +
             QByteArray::number(height) +
             "\n"
             "panel_position = " +
             position +
             " center horizontal\n"
             "panel_layer = top\n"
             "strut_policy = follow_size\n"
             "panel_dock = 0\n"
             "autohide = 0\n"
             "wm_menu = 0\n");
  file.close();
  // The work area is read before tint2 starts, so readiness means it shrank by exactly the panel's
  // height: a 44-pixel panel on a 768-pixel screen leaves 724.
  const QRect before = ewmh::WorkArea(display);
  StartQuietly(tint2_, display, QStringLiteral("tint2"), {QStringLiteral("-c"), config});
  ready_ = tint2_.waitForStarted() &&
           WaitUntil([&] { return ewmh::WorkArea(display).height() == before.height() - height; },
                     StartTimeoutMs);
}

Panel::~Panel() { Stop(tint2_); }

namespace ewmh {

QRect WorkArea(const QString &display) {
  const std::vector<unsigned long> area =
      LongProperty(display, 0, "_NET_WORKAREA", XA_CARDINAL, true);
  if (area.size() >= 4) {
    return QRect(static_cast<int>(area[0]), static_cast<int>(area[1]), static_cast<int>(area[2]),
                 static_cast<int>(area[3]));
  }
  // Without _NET_WORKAREA, falls back to the whole of screen 0, or to an empty rectangle when the
  // display cannot be opened.
  const Connection x = Open(display);
  return x ? QRect(0, 0, DisplayWidth(x.get(), 0), DisplayHeight(x.get(), 0)) : QRect();
}

std::vector<unsigned long> ClientList(const QString &display) {
  return LongProperty(display, 0, "_NET_CLIENT_LIST", XA_WINDOW, true);
}

bool HasState(const QString &display, unsigned long window, const char *state) {
  const Connection x = Open(display);
  if (!x) {
    return false;
  }
  const Atom wanted = XInternAtom(x.get(), state, False);
  for (const unsigned long held : LongProperty(display, window, "_NET_WM_STATE", XA_ATOM)) {
    if (held == wanted) {
      return true;
    }
  }
  return false;
}

std::optional<unsigned long> DesktopOf(const QString &display, unsigned long window) {
  const std::vector<unsigned long> desktop =
      LongProperty(display, window, "_NET_WM_DESKTOP", XA_CARDINAL);
  if (desktop.empty()) {
    return std::nullopt;
  }
  // Masks to the property's 32 bits, so the all-workspaces value reads as 0xFFFFFFFF even where
  // long is wider.
  return desktop[0] & 0xFFFFFFFFUL;
}

std::pair<QString, QString> ClassOf(const QString &display, unsigned long window) {
  const Connection x = Open(display);
  XClassHint hint{};
  // A display that cannot be opened or a window without a class hint gives a pair of empty
  // strings.
  if (!x || XGetClassHint(x.get(), window, &hint) == 0) {
    return {};
  }
  // XClassHint holds the instance name as res_name and the class as res_class; the pair puts the
  // class first, and both strings are freed after copying.
  std::pair<QString, QString> names{QString::fromLocal8Bit(hint.res_class),
                                    QString::fromLocal8Bit(hint.res_name)};
  XFree(hint.res_name);
  XFree(hint.res_class);
  return names;
}

bool IsMinimised(const QString &display, unsigned long window) {
  const Connection x = Open(display);
  if (!x) {
    return false;
  }
  const Atom wmState = XInternAtom(x.get(), "WM_STATE", False);
  // WM_STATE is typed by its own atom, so that atom is the type asked for; its first item is the
  // window's state.
  const std::vector<unsigned long> state = LongProperty(display, window, "WM_STATE", wmState);
  return !state.empty() && state[0] == IconicState;
}

namespace {

// Sends to the root with the substructure masks, as EWMH requests to the window manager go;
// data.l[1] carries the timestamp.
void SendToRoot(Display *x, unsigned long window, const char *message, long first) {
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = XInternAtom(x, message, False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = first;
  event.xclient.data.l[1] = CurrentTime;
  XSendEvent(x, DefaultRootWindow(x), False, SubstructureRedirectMask | SubstructureNotifyMask,
             &event);
  XSync(x, False);
}

} // namespace

void ActivateFromTaskbar(const QString &display, unsigned long window) {
  const Connection x = Open(display);
  if (x) {
    constexpr long FromAPager = 2; // the source a taskbar names
    SendToRoot(x.get(), window, "_NET_ACTIVE_WINDOW", FromAPager);
  }
}

bool SwitchToWorkspace(const QString &display, int workspace) {
  const Connection x = Open(display);
  if (!x) {
    return false;
  }
  SendToRoot(x.get(), DefaultRootWindow(x.get()), "_NET_CURRENT_DESKTOP", workspace);
  // Polls _NET_CURRENT_DESKTOP until it names the workspace; true only if the window manager
  // switched within the timeout.
  return WaitUntil(
      [&] {
        const std::vector<unsigned long> current =
            LongProperty(display, 0, "_NET_CURRENT_DESKTOP", XA_CARDINAL, true);
        return !current.empty() && current[0] == static_cast<unsigned long>(workspace);
      },
      StartTimeoutMs);
}

} // namespace ewmh

} // namespace e2e
