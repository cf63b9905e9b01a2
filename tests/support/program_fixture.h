#pragma once
// A fresh program on fake platform services and fake windows, thrown away after the test. The
// message windows it shows are recorded and answered as the test queued (messages.Answer).

#include "core/program.h"
#include "tests/support/fake/fake_platform.h"
#include "tests/support/fake_ui.h"
#include "tests/support/message_recorder.h"

#include <gtest/gtest.h>

struct ProgramFixture {
  platform::fake::FakePlatform fake;
  platform::Platform services = fake.services();
  FakeUi ui;
  Program p{services, ui};
  MessageRecorder messages{p};
};

// The same as a GoogleTest fixture: TEST_F(ProgramTest, ...) sees fake, ui, p and messages.
class ProgramTest : public ::testing::Test, protected ProgramFixture {};
