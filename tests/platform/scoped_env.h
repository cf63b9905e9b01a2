#pragma once
// Sets an environment variable for one scope and restores it afterwards.

#include <QByteArray>

class ScopedEnv {
public:
  ScopedEnv(const char *name, const QByteArray &value)
      : name_(name), wasSet_(qEnvironmentVariableIsSet(name)), old_(qgetenv(name)) {
    qputenv(name, value);
  }
  ScopedEnv(const ScopedEnv &) = delete;
  ScopedEnv &operator=(const ScopedEnv &) = delete;
  ~ScopedEnv() {
    if (wasSet_) {
      qputenv(name_, old_);
    } else {
      qunsetenv(name_);
    }
  }

private:
  const char *name_;
  bool wasSet_;
  QByteArray old_;
};
