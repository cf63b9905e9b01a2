#pragma once
// A program after start-up whose main bar is up and held on top (Always On Top set), as most
// messages find it.

#include "core/messages/messages.h"
#include "tests/support/program_fixture.h"

class MessageTest : public ProgramTest {
protected:
  void SetUp() override {
    p.start.WindowsUserName = "tester";
    ui.mainLoaded = true;
    ui.timerOnTopEnabled = true;
    p.settings.OptionAlwaysOnTop = 1;
  }
  // A trapped failure reporting its tag, as a timer tick's trap would.
  void ReportBug(const QString &tag) {
    p.message.MessageKey = tag;
    MessageBug(p);
  }
};
