#pragma once
// A whole run of the program on a fake platform with its real windows: started as Main starts
// it, its messages answered as the test queues them, ended by the bar's exit button.

#include "core/program.h"
#include "core/startup/startup.h"
#include "tests/support/fake/fake_platform.h"
#include "tests/support/message_recorder.h"
#include "windows/program_ui.h"

#include <gtest/gtest.h>

struct WholeRun {
  explicit WholeRun(platform::fake::FakePlatform &fake)
      : services(fake.services()), p(services, ui), ui(p) {}
  void Start() { Main(p); }
  void Exit() { EXPECT_THROW(ui.Windows().Main.PictureExit_Click(), platform::Ended); }

  platform::Platform services;
  Program p;
  ProgramUi ui;
  MessageRecorder messages{p};
};
