// Requests to end that arrive as signals reach the event loop as one call each time the loop comes
// round, instead of ending the process where it stands.

#include "platform/host/termination_requests.h"

#include <QCoreApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <csignal>

namespace {

class EndSignals : public testing::TestWithParam<int> {};

TEST_P(EndSignals, ReachTheProgramThroughItsEventLoop) {
  int requests = 0;
  const platform::host::TerminationRequests watch([&] { ++requests; });
  ASSERT_EQ(std::raise(GetParam()), 0);
  EXPECT_EQ(requests, 0) << "the request ran inside the signal handler";
  EXPECT_TRUE(QTest::qWaitFor([&] { return requests > 0; }, 2000));
}

INSTANTIATE_TEST_SUITE_P(Signals, EndSignals, testing::Values(SIGTERM, SIGHUP, SIGINT));

TEST(EndSignalsTogether, AreOneRequestWhenTheLoopComesRound) {
  int requests = 0;
  const platform::host::TerminationRequests watch([&] { ++requests; });
  ASSERT_EQ(std::raise(SIGTERM), 0);
  ASSERT_EQ(std::raise(SIGTERM), 0);
  ASSERT_TRUE(QTest::qWaitFor([&] { return requests > 0; }, 2000));
  QTest::qWait(20);
  EXPECT_EQ(requests, 1);
}

} // namespace
