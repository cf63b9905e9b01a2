// The one main of every test program, in the application the tests share (see
// OffscreenApplication).

#include "tests/support/offscreen_application.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

int main(int argc, char **argv) {
  const OffscreenApplication app(argc, argv);
  if (!app.Ready()) {
    return 1;
  }
  ::testing::InitGoogleMock(&argc, argv);
  return RUN_ALL_TESTS();
}
