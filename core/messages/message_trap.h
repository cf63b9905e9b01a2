#pragma once
// A procedure that traps its own failures runs its body through MessageTrap: a failure stores the
// procedure's bug tag in MessageKey and offers the bug report, and the procedure ends. The end of
// the program (platform::Ended from a test's stand-in) is not a failure and passes.

#include "core/messages/messages.h"
#include "core/program.h"

template <class Body> void MessageTrap(Program &p, const QString &bugTag, Body &&body) {
  try {
    body();
  } catch (const platform::Ended &) {
    throw;
  } catch (...) {
    p.message.MessageKey = bugTag;
    MessageBug(p);
  }
}
