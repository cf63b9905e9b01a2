#pragma once
// The previous-instance gate. It lives in a folder private to the user (PrivateFolder): an
// exclusive lock on a file there decides which copy of the program runs, so two copies started
// at the same moment cannot both run; the copy that holds the lock serves a local socket beside
// it, through which a later copy asks it to come forward. Only a process of the same user is
// answered, and only its answer counts. Where no such folder can be had, or the lock cannot be
// made in it, the gate says so at once: it does not work, and a copy cannot be found by it.

#include "platform/host/file_lock.h"
#include "platform/host/local_socket.h"
#include "platform/platform.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace platform::host {

struct GatePaths {
  QString socket;
  QString lock;
};
// Where the gate of a program title lives; nullopt when the user has no private folder.
std::optional<GatePaths> GatePathsOf(const QString &title);

class InstanceGate {
public:
  InstanceGate();
  ~InstanceGate(); // gives the lock up
  InstanceGate(const InstanceGate &) = delete;
  InstanceGate &operator=(const InstanceGate &) = delete;

  // None when this copy took the lock, which it keeps until it ends. Activated when another copy
  // holds it: that copy was asked to come forward, and does so at once or, while it is busy, when
  // it can. GateUnusable when the user has no private folder for the gate or the lock cannot be
  // made there.
  System::PreviousInstance ActivatePrevious(const QString &title);
  // Serves the gate while this object lives, taking the lock first if this copy does not hold it
  // yet; a copy whose lock another holds does not serve. A socket left by a copy that ended is
  // replaced.
  void Listen(const QString &title, std::function<void()> onActivate);

  enum class Knocked {
    Answered,   // a process of this user answered the request
    Unanswered, // a process of this user took the request but did not answer in time
    NotServed,  // nothing serves the socket, or it is another user's process
  };
  // Asks the copy serving the socket to come forward.
  static Knocked Knock(const QString &socketPath);

private:
  FileLock::Result TakeLock(const GatePaths &paths);

  FileLock lock_;
  std::unique_ptr<LocalServer> server_;
  std::function<void()> onActivate_;
};

} // namespace platform::host
