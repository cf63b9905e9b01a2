/*
 * Tests how AtStartRunWithWindows and RunAtStartFollowOption keep the run-at-start registry value
 * pointing at the program file, by checking the exact sequence of shell calls the fake records. At
 * start the value is read first. An equal value is left alone, an absent or empty one is written,
 * and any other is deleted before the write. RunAtStartFollowOption does the same with the option
 * on; with it off, it only reads, and deletes a value that is present.
 */
#include "core/data/registry.h"
#include "core/data/run_at_start.h"
#include "tests/support/program_fixture.h"

#include <optional>
#include <ostream>

namespace {

using platform::fake::Call;

// One stored value before start and the registry calls it must cause.
struct RefreshCase {
  const char *name;
  std::optional<QString> stored; // the value before, nullopt: absent
  std::vector<QString> ops;      // the registry operations, in order
};

void PrintTo(const RefreshCase &c, std::ostream *os) { *os << c.name; }

class RunAtStartRefresh : public ProgramTest, public testing::WithParamInterface<RefreshCase> {};

TEST_P(RunAtStartRefresh, PointsTheValueAtTheProgramFile) {
  const RefreshCase &c = GetParam();
  p.start.AppExePath = "C:\\Apps\\Pexolar\\Pexolar.exe";
  if (c.stored) {
    fake.shell.registry[RunAtStartValueName] = *c.stored;
  }

  AtStartRunWithWindows(p);

  std::vector<Call> expected;
  for (const QString &op : c.ops) {
    // Every call touches only the run-at-start value, so each expected call is its operation name
    // paired with that value name.
    expected.push_back({op, RunAtStartValueName});
  }
  // Comparing whole call lists also proves that no extra read, delete or write happens.
  EXPECT_EQ(fake.shell.calls, expected);
  EXPECT_EQ(fake.shell.registry.at(RunAtStartValueName), "C:\\Apps\\Pexolar\\Pexolar.exe");
}

INSTANTIATE_TEST_SUITE_P(
    Values, RunAtStartRefresh,
    testing::Values(
        RefreshCase{"Absent", std::nullopt, {"RegRead", "RegWrite"}},
        RefreshCase{"Equal", "C:\\Apps\\Pexolar\\Pexolar.exe", {"RegRead"}},
        RefreshCase{"OtherPath", "C:\\Old\\Pexolar.exe", {"RegRead", "RegDelete", "RegWrite"}},
        // The comparison is exact: a path in other letters is written anew.
        RefreshCase{
            "OtherCase", "c:\\apps\\pexolar\\Pexolar.exe", {"RegRead", "RegDelete", "RegWrite"}},
        // An empty value reads as absent: nothing to delete.
        RefreshCase{"Empty", "", {"RegRead", "RegWrite"}}));

class RunAtStartRegistryFailure : public ProgramTest {};

TEST_F(RunAtStartRegistryFailure, TheWriteStillRuns) {
  p.start.AppExePath = "C:\\Pexolar\\Pexolar.exe";
  fake.shell.registry[RunAtStartValueName] = "C:\\Old\\Pexolar.exe";
  // A failed delete is not reported and does not stop the write that follows.
  fake.shell.FailOn("RegDelete");

  AtStartRunWithWindows(p);

  EXPECT_EQ(fake.shell.PathsOf("RegWrite"), std::vector<QString>{RunAtStartValueName});
  EXPECT_EQ(fake.shell.registry.at(RunAtStartValueName), "C:\\Pexolar\\Pexolar.exe");
  EXPECT_TRUE(messages.shown.empty());
}

// With Start With Windows off, a value that is there goes; with it on, the value is refreshed as
// at start-up.
TEST_F(RunAtStartRegistryFailure, FollowsTheStartWithWindowsOption) {
  struct FollowCase {
    int option;
    std::optional<QString> stored;
    std::vector<QString> ops;
    std::optional<QString> after;
  };
  const QString exe = "C:\\Pexolar\\Pexolar.exe";
  const FollowCase cases[] = {
      {0, std::nullopt, {"RegRead"}, std::nullopt},
      {0, exe, {"RegRead", "RegDelete"}, std::nullopt},
      {1, std::nullopt, {"RegRead", "RegWrite"}, exe},
      {1, exe, {"RegRead"}, exe},
      {1, "C:\\Old\\Pexolar.exe", {"RegRead", "RegDelete", "RegWrite"}, exe},
  };
  p.start.AppExePath = exe;
  for (const FollowCase &c : cases) {
    SCOPED_TRACE(testing::Message()
                 << c.option << " " << c.stored.value_or("absent").toStdString());
    // Each case starts from an empty registry and an empty call list, because the cases share one
    // fixture.
    fake.shell.registry.clear();
    fake.shell.calls.clear();
    if (c.stored)
      fake.shell.registry[RunAtStartValueName] = *c.stored;
    p.settings.OptionStartWithWindows = c.option;

    RunAtStartFollowOption(p);

    std::vector<Call> expected;
    for (const QString &op : c.ops)
      expected.push_back({op, RunAtStartValueName});
    EXPECT_EQ(fake.shell.calls, expected);
    const auto stored = fake.shell.registry.find(RunAtStartValueName);
    // A missing value compares as nullopt, so the option-0 cases can check that the value is gone.
    EXPECT_EQ(stored == fake.shell.registry.end() ? std::nullopt : std::optional(stored->second),
              c.after);
  }
}

} // namespace
