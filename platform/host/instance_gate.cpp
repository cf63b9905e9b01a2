#include "platform/host/instance_gate.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <cerrno>
#include <unistd.h>

namespace platform::host {

namespace {

constexpr char request[] = "activate\n";
constexpr char answer[] = "activated\n";
constexpr int waitMs = 2000;

} // namespace

QString GateName(const QString &title) {
  static const QRegularExpression unsafe(QStringLiteral("[^A-Za-z0-9]+"));
  const QString base = QString(title).replace(unsafe, QStringLiteral("-")) + QLatin1Char('-') +
                       QString::number(::getuid()) + QStringLiteral(".gate");
  const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
  const QString folder =
      !runtime.isEmpty() && QFileInfo(runtime).isDir() ? runtime : QDir::tempPath();
  return folder + QLatin1Char('/') + base;
}

InstanceGate::InstanceGate() = default;
InstanceGate::~InstanceGate() = default;

bool InstanceGate::Knock(const QString &title) {
  const int fd = ConnectLocal(QFile::encodeName(GateName(title)));
  if (fd < 0) {
    return false;
  }
  const bool answered = SendAll(fd, request) && ReadLine(fd, waitMs) == answer;
  ::close(fd);
  return answered;
}

void InstanceGate::Listen(const QString &title, std::function<void()> onActivate) {
  onActivate_ = std::move(onActivate);
  const QByteArray name = QFile::encodeName(GateName(title));
  server_ = std::make_unique<LocalServer>([this](int caller, const QByteArray &line) {
    // Answered first: the caller's wait ends while this copy comes forward.
    if (line == request && SendAll(caller, answer)) {
      onActivate_();
    }
  });
  if (server_->Listen(name)) {
    return;
  }
  if (errno == EADDRINUSE) {
    const int served = ConnectLocal(name);
    if (served >= 0) {
      ::close(served);
      server_.reset(); // another instance serves it
      return;
    }
    // Left by an instance that ended without removing it.
    ::unlink(name.constData());
    if (server_->Listen(name)) {
      return;
    }
  }
  server_.reset();
}

} // namespace platform::host
