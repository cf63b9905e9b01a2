#include "toolkit/detail/desktop_hints.h"

#include "platform/host/x11_connection.h"

#include <QWidget>
#include <QWindow>

#include <cstdint>
#include <vector>

namespace tk::detail {

namespace {

using platform::host::Owned;
using platform::host::X11Connection;

xcb_atom_t Atom(xcb_connection_t *connection, const char *name) {
  const auto reply = Owned(xcb_intern_atom_reply(
      connection, xcb_intern_atom(connection, 0, static_cast<uint16_t>(qstrlen(name)), name),
      nullptr));
  return reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

// The EWMH desktop number that stands for every workspace.
constexpr uint32_t AllWorkspaces = 0xFFFFFFFF;

// _NET_WM_STATE as the window holds it, with the taskbar and pager states set or cleared; a
// window not mapped yet takes its state from this property when it maps, and the other states in
// it (Qt's stay-on-top) stay as they are.
void SetSkipStates(xcb_connection_t *connection, xcb_window_t window, bool skip) {
  const xcb_atom_t state = Atom(connection, "_NET_WM_STATE");
  const xcb_atom_t skipped[] = {Atom(connection, "_NET_WM_STATE_SKIP_TASKBAR"),
                                Atom(connection, "_NET_WM_STATE_SKIP_PAGER")};
  std::vector<xcb_atom_t> atoms;
  const auto reply = Owned(xcb_get_property_reply(
      connection, xcb_get_property(connection, 0, window, state, XCB_ATOM_ATOM, 0, 1024), nullptr));
  if (reply && reply->format == 32) {
    const auto *held = static_cast<const xcb_atom_t *>(xcb_get_property_value(reply.get()));
    atoms.assign(held, held + xcb_get_property_value_length(reply.get()) / 4);
  }
  for (const xcb_atom_t atom : skipped) {
    std::erase(atoms, atom);
    if (skip) {
      atoms.push_back(atom);
    }
  }
  xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, state, XCB_ATOM_ATOM, 32,
                      static_cast<uint32_t>(atoms.size()), atoms.data());
}

} // namespace

void SetDesktopHints(QWidget &window, QWidget *owner) {
  // A window that belongs to another is a dialog on X11, the one type Qt marks transient.
  const Qt::WindowFlags flags =
      (window.windowFlags() & ~Qt::WindowType_Mask) | (owner ? Qt::Dialog : Qt::Window);
  window.winId();
  if (flags != window.windowFlags()) {
    // QWidget::setWindowFlags would destroy and re-create the native window.
    window.overrideWindowFlags(flags);
    window.windowHandle()->setFlags(flags);
  }
  window.windowHandle()->setTransientParent(owner ? owner->windowHandle() : nullptr);

  xcb_connection_t *connection = X11Connection();
  if (connection == nullptr) {
    return;
  }
  const auto id = static_cast<xcb_window_t>(window.winId());
  const uint32_t everyWorkspace = AllWorkspaces;
  xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, Atom(connection, "_NET_WM_DESKTOP"),
                      XCB_ATOM_CARDINAL, 32, 1, &everyWorkspace);
  SetSkipStates(connection, id, owner != nullptr);
}

} // namespace tk::detail
