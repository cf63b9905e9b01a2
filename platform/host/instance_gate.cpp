#include "platform/host/instance_gate.h"

#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QRegularExpression>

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
  return !runtime.isEmpty() && QFileInfo(runtime).isDir() ? runtime + QLatin1Char('/') + base
                                                          : base;
}

InstanceGate::InstanceGate() = default;
InstanceGate::~InstanceGate() = default;

bool InstanceGate::Knock(const QString &title) {
  QLocalSocket socket;
  socket.connectToServer(GateName(title));
  if (!socket.waitForConnected(waitMs)) {
    return false;
  }
  socket.write(request);
  socket.flush();
  while (!socket.canReadLine() && socket.waitForReadyRead(waitMs)) {
  }
  return socket.canReadLine() && socket.readLine() == answer;
}

void InstanceGate::Listen(const QString &title, std::function<void()> onActivate) {
  onActivate_ = std::move(onActivate);
  const QString name = GateName(title);
  server_ = std::make_unique<QLocalServer>();
  server_->setSocketOptions(QLocalServer::UserAccessOption);
  if (!server_->listen(name)) {
    QLocalSocket probe;
    probe.connectToServer(name);
    if (probe.waitForConnected(waitMs)) {
      return; // another instance serves it
    }
    QLocalServer::removeServer(name);
    if (!server_->listen(name)) {
      return;
    }
  }
  QObject::connect(server_.get(), &QLocalServer::newConnection, server_.get(), [this] {
    while (QLocalSocket *socket = server_->nextPendingConnection()) {
      QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
      QObject::connect(socket, &QLocalSocket::readyRead, socket, [this, socket] {
        while (socket->canReadLine()) {
          if (socket->readLine() == request) {
            socket->write(answer);
            socket->flush();
            onActivate_();
          }
        }
      });
    }
  });
}

} // namespace platform::host
