/*
 * Writes failure tags with their causes as warnings in the pexolar.failure category, finding the
 * cause of a trapped failure by rethrowing the exception being handled.
 */
#include "platform/failure_log.h"

#include "platform/platform.h"

#include <exception>

Q_LOGGING_CATEGORY(pexolarFailure, "pexolar.failure")

namespace platform {

namespace {

QString CauseOfCurrentException() {
  try {
    // Rethrows the exception in flight to read its type; this needs one, which LogTrappedFailure
    // checks with current_exception first.
    throw;
  } catch (const std::exception &e) {
    return QString::fromLocal8Bit(e.what());
  } catch (const Ended &) {
    return QStringLiteral("the program was ending");
  } catch (...) {
    return QStringLiteral("a failure that tells no cause");
  }
}

} // namespace

void LogTrappedFailure(const QString &tag) {
  LogFailure(tag, std::current_exception() ? CauseOfCurrentException()
                                           : QStringLiteral("a failure that tells no cause"));
}

void LogFailure(const QString &tag, const QString &cause) {
  qCWarning(pexolarFailure).noquote() << tag + QStringLiteral(": ") + cause;
}

} // namespace platform
