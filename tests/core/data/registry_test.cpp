/*
 * Tests RegistryAct against the fake shell's registry: writing, reading and deleting the
 * run-at-start value, and every failure coming back as an empty string with no message shown.
 */
#include "core/data/registry.h"
#include "tests/support/program_fixture.h"

namespace {

const QString RunKey = RunAtStartValueName;
const QString OtherKey = "HKEY_CURRENT_USER\\SOFTWARE\\Other\\Value";

class Registry : public ProgramTest {};

TEST_F(Registry, WritesReadsAndDeletesTheNamedValue) {
  // A write returns empty even when it succeeds, so the return value of a write says nothing about
  // success.
  EXPECT_EQ(RegistryAct(p, RegistryWrite, RunKey, "C:\\Pexolar\\Pexolar.exe"), "");
  EXPECT_EQ(fake.shell.registry.at(RunKey), "C:\\Pexolar\\Pexolar.exe");
  EXPECT_EQ(RegistryAct(p, RegistryRead, RunKey, ""), "C:\\Pexolar\\Pexolar.exe");
  EXPECT_EQ(RegistryAct(p, RegistryDelete, RunKey, ""), "");
  EXPECT_FALSE(fake.shell.registry.contains(RunKey));
}

TEST_F(Registry, IgnoresEveryFailureAndUnknownOperations) {
  // Absent value, a key the shell refuses, an ordered failure, an operation that does not exist.
  EXPECT_EQ(RegistryAct(p, RegistryRead, RunKey, ""), "");
  EXPECT_EQ(RegistryAct(p, RegistryDelete, RunKey, ""), "");
  EXPECT_EQ(RegistryAct(p, RegistryWrite, OtherKey, "x"), "");
  fake.shell.FailOn("RegWrite");
  // The ordered failure leaves no value behind.
  EXPECT_EQ(RegistryAct(p, RegistryWrite, RunKey, "x"), "");
  EXPECT_FALSE(fake.shell.registry.contains(RunKey));
  // Codes 0 and 4 name no operation; they too return empty.
  EXPECT_EQ(RegistryAct(p, 0, RunKey, "x"), "");
  EXPECT_EQ(RegistryAct(p, 4, RunKey, "x"), "");
  EXPECT_TRUE(messages.shown.empty());
}

} // namespace
