/*
 * Logs a trapped failure's tag, then offers the bug report for it through the message window.
 */
#include "core/messages/message_trap.h"

#include "core/messages/messages.h"
#include "core/program.h"
#include "platform/failure_log.h"

void MessageTrapReport(Program &p, const QString &bugTag) {
  platform::LogTrappedFailure(bugTag);
  // MessageBug reads the tag it offers from MessageKey, so this store must come first.
  p.message.MessageKey = bugTag;
  MessageBug(p);
}
