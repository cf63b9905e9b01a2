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
  int callerCpu = -1;      // where the caller was as it started the helper
  bool callerMoved = true; // whether it was elsewhere once the helper was started
  int cpu = -1;            // where the helper ran
  bool mayUseCallersCpu = true;
};

Observed RunBeside() {
  Observed seen;
  seen.callerCpu = sched_getcpu();
  platform::host::ThreadBeside helper([&seen, callerCpu = seen.callerCpu] {
    seen.cpu = sched_getcpu();
    cpu_set_t allowed;
    sched_getaffinity(0, sizeof allowed, &allowed);
    seen.mayUseCallersCpu = CPU_ISSET(callerCpu, &allowed);
  });
  seen.callerMoved = sched_getcpu() != seen.callerCpu;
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
  bool checked = false;
  for (int round = 0; round < 20; ++round) {
    const Observed seen = RunBeside();
    if (seen.callerMoved) {
      continue; // the system moved the caller while it started the helper: nothing to compare
    }
    checked = true;
    EXPECT_NE(seen.cpu, seen.callerCpu) << "round " << round;
    EXPECT_FALSE(seen.mayUseCallersCpu) << "round " << round;
  }
  ASSERT_TRUE(checked);
}

TEST(ThreadBesideTest, OnOneProcessorTheHelperStillRuns) {
  const HeldToProcessors held({sched_getcpu()});
  ASSERT_TRUE(held.Held());
  const Observed seen = RunBeside();
  EXPECT_EQ(seen.cpu, seen.callerCpu);
}

TEST(ThreadBesideTest, TheWorkIsDoneByTheEndOfTheHelpersLife) {
  int done = 0;
  {
    const platform::host::ThreadBeside helper([&done] { ++done; });
  }
  EXPECT_EQ(done, 1);
}

} // namespace
