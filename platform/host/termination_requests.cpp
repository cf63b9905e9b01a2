#include "platform/host/termination_requests.h"

#include <QSocketNotifier>

#include <array>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace platform::host {

namespace {

constexpr std::array<int, 3> RequestSignals = {SIGTERM, SIGHUP, SIGINT};

// The handler may only make calls that are safe inside a signal: it writes one byte to a pipe
// whose other end the event loop watches.
int requestPipe[2] = {-1, -1};

extern "C" void NoteRequest(int) {
  const int kept = errno;
  const char byte = 1;
  [[maybe_unused]] const ssize_t written = ::write(requestPipe[1], &byte, 1);
  errno = kept;
}

} // namespace

TerminationRequests::TerminationRequests(std::function<void()> onRequest)
    : onRequest_(std::move(onRequest)) {
  if (::pipe2(requestPipe, O_CLOEXEC | O_NONBLOCK) != 0) {
    return; // the signals keep their default: the process ends as it did before
  }
  notifier_ = std::make_unique<QSocketNotifier>(requestPipe[0], QSocketNotifier::Read);
  QObject::connect(notifier_.get(), &QSocketNotifier::activated, notifier_.get(),
                   [this] { Take(); });
  struct sigaction action {};
  action.sa_handler = NoteRequest;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (const int signal : RequestSignals) {
    ::sigaction(signal, &action, nullptr);
  }
}

TerminationRequests::~TerminationRequests() {
  if (!notifier_) {
    return;
  }
  struct sigaction action {};
  action.sa_handler = SIG_DFL;
  sigemptyset(&action.sa_mask);
  for (const int signal : RequestSignals) {
    ::sigaction(signal, &action, nullptr);
  }
  notifier_.reset();
  ::close(requestPipe[0]);
  ::close(requestPipe[1]);
  requestPipe[0] = requestPipe[1] = -1;
}

void TerminationRequests::Take() {
  char bytes[64];
  while (::read(requestPipe[0], bytes, sizeof bytes) > 0) {
  }
  // Several signals before the loop came round are one request.
  onRequest_();
}

} // namespace platform::host
