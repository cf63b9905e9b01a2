#pragma once
// Waiting in the end-to-end tests: poll a condition until it holds or the time is up, never a
// fixed sleep.

#include <QElapsedTimer>
#include <QProcess>
#include <QThread>

#include <functional>

namespace e2e {

inline bool WaitUntil(const std::function<bool()> &done, int timeoutMs, int pollMs = 25) {
  QElapsedTimer clock;
  clock.start();
  while (!done()) {
    if (clock.elapsed() > timeoutMs) {
      return done();
    }
    QThread::msleep(static_cast<unsigned long>(pollMs));
  }
  return true;
}

// True once the process has ended; it needs no event loop to notice.
inline bool Exited(QProcess &process) {
  return process.state() == QProcess::NotRunning || process.waitForFinished(0);
}

// Ends a helper the tests started (a display server, a panel): asked first, killed when it does
// not end within the time.
inline void Stop(QProcess &process) {
  if (Exited(process)) {
    return;
  }
  process.terminate();
  if (!process.waitForFinished(3000)) {
    process.kill();
    process.waitForFinished();
  }
}

} // namespace e2e
