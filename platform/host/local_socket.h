#pragma once
// Plain local (Unix domain) stream sockets, served from the event loop: a line-based exchange
// between two copies of the program needs no more, and the network module costs the start
// more than the whole exchange.

#include <QByteArray>

#include <functional>
#include <map>
#include <memory>

class QSocketNotifier;

namespace platform::host {

// A socket connected to the socket file at path; -1 when nothing listens there.
int ConnectLocal(const QByteArray &path);
// Sends every byte; false when the other end went away.
bool SendAll(int fd, QByteArrayView bytes);
// The first line the other end sends within waitMs, its end of line included; "" when no whole
// line came.
QByteArray ReadLine(int fd, int waitMs);

// Serves a socket file: each line a caller sends goes to the handler with the caller's socket, on
// which it may answer. While the handler runs, that caller is not read again.
class LocalServer {
public:
  using LineHandler = std::function<void(int caller, const QByteArray &line)>;

  explicit LocalServer(LineHandler onLine);
  ~LocalServer(); // closes every socket and removes the file it made
  LocalServer(const LocalServer &) = delete;
  LocalServer &operator=(const LocalServer &) = delete;

  // Listens at path, a socket file only this user may connect to; false, with errno telling
  // why, when it cannot (EADDRINUSE: the file is there).
  bool Listen(const QByteArray &path);

private:
  struct Caller {
    QByteArray received;
    std::unique_ptr<QSocketNotifier> notifier;
  };

  void Accept();
  void Read(int fd);
  void HangUp(int fd);

  LineHandler onLine_;
  QByteArray path_;
  int listening_ = -1;
  std::unique_ptr<QSocketNotifier> notifier_;
  std::map<int, Caller> callers_;
};

} // namespace platform::host
