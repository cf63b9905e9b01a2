/*
 * A call is logged before the ordered failures are checked, so a call that fails still appears in
 * calls. The first matching order throws.
 */
#include "tests/support/fake/fake_recorder.h"

#include "platform/platform.h"

namespace platform::fake {

std::vector<QString> Recorder::PathsOf(const QString &op) const {
  std::vector<QString> paths;
  for (const Call &call : calls) {
    if (call.op == op) {
      paths.push_back(call.path);
    }
  }
  return paths;
}

void Recorder::FailOn(const QString &op, const QString &path) { failures_.push_back({op, path}); }

void Recorder::ClearFailures() { failures_.clear(); }

void Recorder::Record(const QString &op, const QString &path) {
  calls.push_back({op, path});
  for (const Order &order : failures_) {
    if (order.op == op &&
        (order.path.isEmpty() || order.path.compare(path, Qt::CaseInsensitive) == 0)) {
      throw Failure((op + QLatin1String(" failed (ordered by the test): ") + path).toStdString());
    }
  }
}

} // namespace platform::fake
