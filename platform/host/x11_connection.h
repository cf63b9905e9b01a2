#pragma once
// The program's own connection to an X11 display, and the replies it reads there.

#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>

#include <cstdlib>
#include <memory>

#include <xcb/xcb.h>

namespace platform::host {

// Replies of the X server are malloc'ed.
template <typename Reply> using XReply = std::unique_ptr<Reply, decltype(&std::free)>;

template <typename Reply> XReply<Reply> Owned(Reply *reply) { return {reply, &std::free}; }

// The connection of an X11 display, null on any other (offscreen, Wayland).
inline xcb_connection_t *X11Connection() {
  auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  return x11 ? x11->connection() : nullptr;
}

} // namespace platform::host
