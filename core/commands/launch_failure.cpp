/*
 * Turns a failed result of the shell's open into a message key shown to the user and a log line
 * holding the cause and the raw result number.
 */
#include "core/commands/launch_failure.h"

#include "core/messages/messages.h"
#include "platform/failure_log.h"
#include "platform/platform.h"

namespace {

struct FailureTold {
  const char *key;
  const char *cause; // for the failure log
};

// Any result not listed here falls to the general opener failure.
FailureTold Told(int result) {
  using platform::Launcher;
  switch (result) {
  case Launcher::FileNotFound:
    return {"MessageTargetNotFound", "no such file, folder or program"};
  case Launcher::AccessDenied:
    return {"MessageProgramNotStarted", "the program could not be started"};
  case Launcher::NoAssociation:
    return {"MessageNoProgramOpens", "no program opens it"};
  default:
    return {"MessageOpenFailed", "the opener could not open it"};
  }
}

} // namespace

void TellOpenFailure(Program &p, const QString &target, int result) {
  const FailureTold told = Told(result);
  // A missing "notes.txt" logs "notes.txt: no such file, folder or program (result " followed by
  // the number and ")" under MessageTargetNotFound.
  platform::LogFailure(QLatin1String(told.key), target + QStringLiteral(": ") +
                                                    QLatin1String(told.cause) +
                                                    QStringLiteral(" (result %1)").arg(result));
  // The user sees the target as it was asked for; the cause goes only to the log.
  MessageProcessNaming(p, QLatin1String(told.key), target);
}
