#pragma once
// A program after start-up whose main bar is up and held on top (Always On Top set), as most
// messages find it.

#include "core/messages/messages.h"
#include "tests/support/program_fixture.h"
#include "toolkit/timer.h"

class MessageTest : public ProgramTest {
protected:
  void SetUp() override {
    p.start.WindowsUserName = "tester";
    ui.mainLoaded = true;
    ui.timerOnTopEnabled = true;
    p.settings.OptionAlwaysOnTop = 1;
  }
  // A trapped failure reporting its tag, as the trap of a user's action would.
  void ReportBug(const QString &tag) {
    p.message.MessageKey = tag;
    MessageBug(p);
  }
  // The same from inside a timer's tick.
  void ReportBugInTick(const QString &tag) {
    tk::Timer tick;
    tick.setInterval(1000);
    tick.Tick = [this, tag] { ReportBug(tag); };
    tick.Fire();
  }
};
