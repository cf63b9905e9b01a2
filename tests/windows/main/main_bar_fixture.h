#pragma once
// The program with its real windows (see ProgramOnFakes) as a test fixture, on a desktop with a
// notification area.

#include "tests/support/windows/program_on_fakes.h"

#include <gtest/gtest.h>

class MainBarTest : public ::testing::Test, protected ProgramOnFakes {
protected:
  MainBarTest() { tk::TrayIcon::SetAvailableForTest(1); }
  ~MainBarTest() override { tk::TrayIcon::SetAvailableForTest(-1); }
};
