#include "platform/host/local_socket.h"

#include <QSocketNotifier>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <optional>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

namespace platform::host {

namespace {

// No line of the exchange is longer: a caller that sends more without an end of line is hung up.
constexpr qsizetype longestLine = 256;

std::optional<sockaddr_un> AddressOf(const QByteArray &path) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  if (path.isEmpty() || static_cast<std::size_t>(path.size()) >= sizeof(address.sun_path)) {
    return std::nullopt;
  }
  std::copy(path.begin(), path.end(), address.sun_path);
  return address;
}

const sockaddr *AsSocketAddress(const sockaddr_un &address) {
  return reinterpret_cast<const sockaddr *>(&address);
}

void CloseKeepingErrno(int fd) {
  const int error = errno;
  ::close(fd);
  errno = error;
}

} // namespace

int ConnectLocal(const QByteArray &path) {
  const std::optional<sockaddr_un> address = AddressOf(path);
  if (!address) {
    return -1;
  }
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) {
    return -1;
  }
  if (::connect(fd, AsSocketAddress(*address), sizeof(*address)) != 0) {
    CloseKeepingErrno(fd);
    return -1;
  }
  return fd;
}

bool SendAll(int fd, QByteArrayView bytes) {
  while (!bytes.isEmpty()) {
    const ssize_t sent =
        ::send(fd, bytes.data(), static_cast<std::size_t>(bytes.size()), MSG_NOSIGNAL);
    if (sent < 0 && errno == EINTR) {
      continue;
    }
    if (sent <= 0) {
      return false;
    }
    bytes = bytes.sliced(sent);
  }
  return true;
}

QByteArray ReadLine(int fd, int waitMs) {
  using Clock = std::chrono::steady_clock;
  const Clock::time_point until = Clock::now() + std::chrono::milliseconds(waitMs);
  QByteArray line;
  while (!line.endsWith('\n')) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()).count();
    if (left <= 0 || line.size() >= longestLine) {
      return {};
    }
    pollfd readable{fd, POLLIN, 0};
    const int ready = ::poll(&readable, 1, static_cast<int>(left));
    if (ready < 0 && errno == EINTR) {
      continue;
    }
    if (ready <= 0) {
      return {};
    }
    // One byte at a time: what follows the line is not this reader's.
    char byte = 0;
    const ssize_t got = ::recv(fd, &byte, 1, 0);
    if (got < 0 && errno == EINTR) {
      continue;
    }
    if (got <= 0) {
      return {};
    }
    line.append(byte);
  }
  return line;
}

LocalServer::LocalServer(LineHandler onLine) : onLine_(std::move(onLine)) {}

LocalServer::~LocalServer() {
  for (auto &[fd, caller] : callers_) {
    caller.notifier.reset();
    ::close(fd);
  }
  if (listening_ >= 0) {
    notifier_.reset();
    ::close(listening_);
    ::unlink(path_.constData());
  }
}

bool LocalServer::Listen(const QByteArray &path) {
  const std::optional<sockaddr_un> address = AddressOf(path);
  if (!address) {
    errno = ENAMETOOLONG;
    return false;
  }
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (fd < 0) {
    return false;
  }
  // Linux makes the socket file with the mode of the unbound socket: no other user can connect,
  // not even between the bind and a later change of mode.
  if (::fchmod(fd, S_IRUSR | S_IWUSR) != 0 ||
      ::bind(fd, AsSocketAddress(*address), sizeof(*address)) != 0) {
    CloseKeepingErrno(fd);
    return false;
  }
  if (::listen(fd, SOMAXCONN) != 0) {
    ::unlink(path.constData());
    CloseKeepingErrno(fd);
    return false;
  }
  listening_ = fd;
  path_ = path;
  notifier_ = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
  QObject::connect(notifier_.get(), &QSocketNotifier::activated, notifier_.get(),
                   [this] { Accept(); });
  return true;
}

void LocalServer::Accept() {
  for (;;) {
    const int fd = ::accept4(listening_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
    if (fd < 0) {
      if (errno == EINTR || errno == ECONNABORTED) {
        continue;
      }
      return;
    }
    Caller &caller = callers_[fd];
    caller.notifier = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
    QObject::connect(caller.notifier.get(), &QSocketNotifier::activated, caller.notifier.get(),
                     [this, fd] { Read(fd); });
  }
}

void LocalServer::Read(int fd) {
  const auto found = callers_.find(fd);
  if (found == callers_.end()) {
    return;
  }
  Caller &caller = found->second;
  bool ended = false;
  char bytes[256];
  for (;;) {
    const ssize_t got = ::recv(fd, bytes, sizeof bytes, 0);
    if (got > 0) {
      caller.received.append(bytes, got);
      continue;
    }
    if (got < 0 && errno == EINTR) {
      continue;
    }
    ended = got == 0 || (errno != EAGAIN && errno != EWOULDBLOCK);
    break;
  }
  std::vector<QByteArray> lines;
  for (qsizetype end = caller.received.indexOf('\n'); end >= 0;
       end = caller.received.indexOf('\n')) {
    lines.push_back(caller.received.first(end + 1));
    caller.received.remove(0, end + 1);
  }
  ended = ended || caller.received.size() >= longestLine;
  // The handler may run events (a window coming forward does): this caller's watch is off
  // meanwhile, so nothing reads it or hangs it up under the handler's feet.
  caller.notifier->setEnabled(false);
  for (const QByteArray &line : lines) {
    onLine_(fd, line);
  }
  if (ended) {
    HangUp(fd);
  } else {
    caller.notifier->setEnabled(true);
  }
}

void LocalServer::HangUp(int fd) {
  const auto found = callers_.find(fd);
  if (found == callers_.end()) {
    return;
  }
  // Its watch is what called: it goes once control is back in the event loop.
  found->second.notifier->setEnabled(false);
  found->second.notifier.release()->deleteLater();
  callers_.erase(found);
  ::close(fd);
}

} // namespace platform::host
