#pragma once
// Where the program writes the cause of every failure it traps or tells the user of: standard
// error, through the logging category "pexolar.failure", which the journal of a desktop session
// keeps. A bug report's tag can then be matched with what went wrong.

#include <QLoggingCategory>
#include <QString>

Q_DECLARE_LOGGING_CATEGORY(pexolarFailure)

namespace platform {

// Writes the tag with the cause of the exception being handled, when it is called inside a catch
// block; a failure reported from elsewhere has no cause to tell.
void LogTrappedFailure(const QString &tag);

// Writes the tag with a cause the program found itself.
void LogFailure(const QString &tag, const QString &cause);

} // namespace platform
