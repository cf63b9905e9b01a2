#include "platform/host/instance_gate.h"

#include "platform/host/private_folder.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QThread>

#include <sys/socket.h>
#include <unistd.h>

namespace platform::host {

namespace {

constexpr char request[] = "activate\n";
constexpr char answer[] = "activated\n";
constexpr int answerWaitMs = 2000;
// How long a later copy waits for the lock's holder to serve its socket: a copy that has just
// taken the lock serves it at once.
constexpr int serveWaitMs = 3000;
constexpr unsigned long retryMs = 20;

// Whether the process at the other end of a connected local socket runs as this user.
bool IsPlainAsciiAlphanumeric(QChar c) { return c.unicode() < 128 && c.isLetterOrNumber(); }

// The title with every run of characters other than plain letters and digits made one '-'.
QString FileNameOfTitle(const QString &title) {
  QString name;
  name.reserve(title.size());
  bool inRun = false;
  for (const QChar c : title) {
    const bool plain = IsPlainAsciiAlphanumeric(c);
    if (plain) {
      name.append(c);
    } else if (!inRun) {
      name.append(QLatin1Char('-'));
    }
    inRun = !plain;
  }
  return name;
}

bool PeerIsThisUser(int socket) {
  ucred peer{};
  socklen_t size = sizeof peer;
  return socket >= 0 && ::getsockopt(socket, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 &&
         peer.uid == ::getuid();
}

} // namespace

std::optional<GatePaths> GatePathsOf(const QString &title) {
  const std::optional<QString> folder = PrivateFolder();
  if (!folder) {
    return std::nullopt;
  }
  const QString base = *folder + QLatin1Char('/') + FileNameOfTitle(title);
  return GatePaths{base + QStringLiteral(".gate"), base + QStringLiteral(".lock")};
}

InstanceGate::InstanceGate() = default;

InstanceGate::~InstanceGate() { server_.reset(); }

FileLock::Result InstanceGate::TakeLock(const GatePaths &paths) {
  return lock_.Take(paths.lock, 0600);
}

System::PreviousInstance InstanceGate::ActivatePrevious(const QString &title) {
  using PreviousInstance = System::PreviousInstance;
  const std::optional<GatePaths> paths = GatePathsOf(title);
  if (!paths) {
    return PreviousInstance::GateUnusable;
  }
  const QDeadlineTimer deadline(serveWaitMs);
  for (;;) {
    switch (TakeLock(*paths)) {
    case FileLock::Result::Taken:
      return PreviousInstance::None;
    case FileLock::Result::Unusable:
    case FileLock::Result::HeldByAnotherUser: // cannot be in a folder of the user's alone
      return PreviousInstance::GateUnusable;
    case FileLock::Result::HeldElsewhere:
      break;
    }
    if (Knock(paths->socket) != Knocked::NotServed) {
      return PreviousInstance::Activated;
    }
    if (deadline.hasExpired()) {
      // The holder lives but serves nothing: a second copy must not run beside it all the same.
      return PreviousInstance::Activated;
    }
    QThread::msleep(retryMs);
  }
}

InstanceGate::Knocked InstanceGate::Knock(const QString &socketPath) {
  const int fd = ConnectLocal(QFile::encodeName(socketPath));
  if (fd < 0) {
    return Knocked::NotServed;
  }
  Knocked knocked = Knocked::NotServed;
  if (PeerIsThisUser(fd)) {
    knocked = SendAll(fd, request) && ReadLine(fd, answerWaitMs) == answer ? Knocked::Answered
                                                                           : Knocked::Unanswered;
  }
  ::close(fd);
  return knocked;
}

void InstanceGate::Listen(const QString &title, std::function<void()> onActivate) {
  const std::optional<GatePaths> paths = GatePathsOf(title);
  if (!paths || TakeLock(*paths) != FileLock::Result::Taken) {
    return;
  }
  onActivate_ = std::move(onActivate);
  const QByteArray socketPath = QFile::encodeName(paths->socket);
  // Whoever held the lock before has ended: a socket there is left over.
  ::unlink(socketPath.constData());
  server_ = std::make_unique<LocalServer>([this](int caller, const QByteArray &line) {
    if (line != request || !PeerIsThisUser(caller)) {
      return;
    }
    // Answered first, so the caller's wait ends while this copy comes forward; a caller that
    // gave up waiting still brings it forward.
    SendAll(caller, answer);
    onActivate_();
  });
  if (!server_->Listen(socketPath)) {
    server_.reset();
  }
}

} // namespace platform::host
