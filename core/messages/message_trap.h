#pragma once
// A procedure that traps its own failures runs its body through MessageTrap: a failure stores the
// procedure's bug tag in MessageKey and offers the bug report, and the procedure ends. The end of
// the program (platform::Ended from a test's stand-in) is not a failure and passes.
//
// Nearly every procedure of the program traps, so this header holds the trap alone: the message
// procedures it reports through are out of line.

#include "platform/platform.h"

#include <QString>

struct Program;

// The report of a trapped failure: the tag and the failure's cause go to the failure log,
// MessageKey takes the bug tag and the bug report is offered.
void MessageTrapReport(Program &p, const QString &bugTag);

template <class Body> void MessageTrap(Program &p, const QString &bugTag, Body &&body) {
  try {
    body();
  } catch (const platform::Ended &) {
    throw;
  } catch (...) {
    MessageTrapReport(p, bugTag);
  }
}
