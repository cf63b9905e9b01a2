#pragma once
// The previous-instance gate: a local socket private to the user, named after the program title.
// Finding it answered means "the program already runs"; the request asks that program to come
// forward.

#include "platform/host/local_socket.h"

#include <QString>

#include <functional>
#include <memory>

namespace platform::host {

class InstanceGate {
public:
  InstanceGate();
  ~InstanceGate();

  // True when a running instance answered the activation request.
  static bool Knock(const QString &title);
  // Serves the gate; a socket that no one serves any more is removed first.
  void Listen(const QString &title, std::function<void()> onActivate);

private:
  std::unique_ptr<LocalServer> server_;
  std::function<void()> onActivate_;
};

// The socket's name: in the user's runtime folder when there is one, else per user id in the
// temporary folder.
QString GateName(const QString &title);

} // namespace platform::host
