#include "core/messages/message_trap.h"

#include "core/messages/messages.h"
#include "core/program.h"

void MessageTrapReport(Program &p, const QString &bugTag) {
  p.message.MessageKey = bugTag;
  MessageBug(p);
}
