#include "tests/e2e/e2e_fixture.h"

namespace e2e {
namespace {

class SecondStart : public E2eTest {};

TEST_F(SecondStart, EndsAtOnceAndLeavesEveryFileAlone) {
  const QString exe = PlaceProgram(DriveC() + "/Apps/Pexolar");
  Pexolar &first = Start(exe);
  AcceptFirstStart(first, "Ada");
  const auto prefixBefore = Snapshot(Prefix());
  const auto homeBefore = Snapshot(Home());

  Pexolar &second = Start(exe);

  EXPECT_EQ(second.WaitForExit(), 0) << second.Output().toStdString();
  EXPECT_EQ(Snapshot(Prefix()), prefixBefore);
  EXPECT_EQ(Snapshot(Home()), homeBefore);
  // The running copy goes on and still ends in good order.
  ASSERT_TRUE(first.Running());
  ExitByButton(first);
}

} // namespace
} // namespace e2e
