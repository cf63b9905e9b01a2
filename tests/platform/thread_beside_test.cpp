// A helper thread started beside the caller runs on another processor than the caller's, so the
// two make progress together; where there is only one processor it still runs.

#include "platform/host/thread_beside.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include <sched.h>

namespace {

// Holds the calling thread to some processors for one test, then gives back what it had.
class HeldToProcessors {
public:
  explicit HeldToProcessors(const std::vector<int> &cpus) {
    sched_getaffinity(0, sizeof before_, &before_);
    cpu_set_t held;
    CPU_ZERO(&held);
    for (int cpu : cpus) {
      CPU_SET(cpu, &held);
    }
    held_ = sched_setaffinity(0, sizeof held, &held) == 0;
  }
  ~HeldToProcessors() { sched_setaffinity(0, sizeof before_, &before_); }
  HeldToProcessors(const HeldToProcessors &) = delete;
  HeldToProcessors &operator=(const HeldToProcessors &) = delete;
  bool Held() const { return held_; }

private:
  cpu_set_t before_;
  bool held_ = false;
};

std::vector<int> UsableProcessors() {
  cpu_set_t allowed;
  std::vector<int> cpus;
  if (sched_getaffinity(0, sizeof allowed, &allowed) == 0) {
    for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu) {
      if (CPU_ISSET(cpu, &allowed)) {
        cpus.push_back(cpu);
      }
    }
  }
  return cpus;
}

struct Observed {
  int cpu = -1;
  bool mayUseCallersCpu = true;
};

// Where the helper ran, and whether it could still be put on `callerCpu`.
Observed RunBeside(int callerCpu) {
  Observed seen;
  platform::host::ThreadBeside helper([&seen, callerCpu] {
    seen.cpu = sched_getcpu();
    cpu_set_t allowed;
    sched_getaffinity(0, sizeof allowed, &allowed);
    seen.mayUseCallersCpu = CPU_ISSET(callerCpu, &allowed);
  });
  helper.Join();
  return seen;
}

TEST(ThreadBesideTest, TheHelperLeavesTheCallersProcessor) {
  const std::vector<int> cpus = UsableProcessors();
  if (cpus.size() < 2) {
    GTEST_SKIP() << "one processor: nothing to leave";
  }
  // Held to two processors, the caller is on one of them; a helper that stayed would share it.
  const HeldToProcessors held({cpus[0], cpus[1]});
  ASSERT_TRUE(held.Held());
  for (int round = 0; round < 20; ++round) {
    const int callerCpu = sched_getcpu();
    const Observed seen = RunBeside(callerCpu);
    EXPECT_NE(seen.cpu, callerCpu) << "round " << round;
    EXPECT_FALSE(seen.mayUseCallersCpu) << "round " << round;
  }
}

TEST(ThreadBesideTest, OnOneProcessorTheHelperStillRuns) {
  const int callerCpu = sched_getcpu();
  const HeldToProcessors held({callerCpu});
  ASSERT_TRUE(held.Held());
  const Observed seen = RunBeside(callerCpu);
  EXPECT_EQ(seen.cpu, callerCpu);
}

TEST(ThreadBesideTest, TheWorkIsDoneByTheEndOfTheHelpersLife) {
  int done = 0;
  {
    const platform::host::ThreadBeside helper([&done] { ++done; });
  }
  EXPECT_EQ(done, 1);
}

} // namespace
