#pragma once
// The requests to end that reach a process as signals: SIGTERM when the desktop session ends or
// the system shuts down, SIGHUP when its terminal goes, SIGINT from Ctrl+C. Left to their default
// the process vanishes and a run's changed lists are lost; here each request is handed to the
// event loop, where the program ends the way it ends when its bar is closed.

#include <functional>
#include <memory>

class QSocketNotifier;

namespace platform::host {

class TerminationRequests {
public:
  // Only one may exist at a time: the signals have one handler per process.
  explicit TerminationRequests(std::function<void()> onRequest);
  ~TerminationRequests();
  TerminationRequests(const TerminationRequests &) = delete;
  TerminationRequests &operator=(const TerminationRequests &) = delete;

private:
  void Take();

  std::function<void()> onRequest_;
  std::unique_ptr<QSocketNotifier> notifier_;
};

} // namespace platform::host
