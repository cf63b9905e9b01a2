#pragma once
// What every fake service shares: a log of the calls made to it and failures a test can order.

#include <QString>

#include <vector>

namespace platform::fake {

struct Call {
  QString op;   // the operation's name as in the interface, e.g. "WriteFile"
  QString path; // the path, name or target it was given
  bool operator==(const Call &) const = default;
};

class Recorder {
public:
  // Every call made, in order.
  std::vector<Call> calls;

  // The paths given to one operation, in order.
  std::vector<QString> PathsOf(const QString &op) const;

  // Makes op fail from now on: for every path, or only for the one named (compared ignoring case).
  void FailOn(const QString &op, const QString &path = {});
  void ClearFailures();

protected:
  // Logs the call and throws platform::Failure when a failure was ordered for it.
  void Record(const QString &op, const QString &path);

private:
  struct Order {
    QString op;
    QString path;
  };
  std::vector<Order> failures_;
};

} // namespace platform::fake
