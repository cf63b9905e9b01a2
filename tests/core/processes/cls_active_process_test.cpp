// The process list: how it grows, what each entry holds, which indexes it answers, and what a
// second snapshot or a failing one leaves in it.

#include "core/processes/cls_active_process.h"
#include "tests/support/fake/fake_system.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// The snapshot's name field for a name: the name, then NUL characters up to 260.
QString ExeField(const QString &name) {
  return name + QString(PROCESSENTRY32::ExeFileLength - name.size(), QChar(0));
}

// The last index the list answers: the getters answer up to it and fail just past it.
int UpperBound(const clsActiveProcess &list) {
  int upper = -1;
  for (;;) {
    try {
      list.dwSize(upper + 1);
    } catch (const std::out_of_range &) {
      return upper;
    }
    ++upper;
  }
}

class ActiveProcessTest : public testing::Test {
protected:
  // count processes with pids 1001, 1002, ... named "p1.exe", "p2.exe", ...
  void Running(int count) {
    system.processes.clear();
    for (int i = 1; i <= count; ++i) {
      system.processes.push_back({1000 + i, 4, 2, QStringLiteral("p%1.exe").arg(i)});
    }
  }

  platform::fake::FakeSystem system;
  clsActiveProcess list{system};
};

TEST_F(ActiveProcessTest, ListGrowsByTwentyEntriesPastEachMultipleOfTwenty) {
  const struct {
    int processes, upperBound;
  } rows[] = {{0, 20}, {1, 20}, {19, 20}, {20, 40}, {39, 40}, {40, 60}};
  for (const auto &row : rows) {
    SCOPED_TRACE(row.processes);
    clsActiveProcess fresh(system);
    Running(row.processes);
    EXPECT_EQ(fresh.GetActiveProcess(), row.processes);
    EXPECT_EQ(UpperBound(fresh), row.upperBound);
    if (row.processes > 0) {
      EXPECT_EQ(fresh.th32ProcessID(row.processes), 1000 + row.processes);
    }
  }
}

TEST_F(ActiveProcessTest, EntryHoldsEveryFieldOfItsProcess) {
  system.processes = {{1, 0, 1, QStringLiteral("init")},
                      {4242, 17, 9, QStringLiteral("Notepad2.exe")}};
  ASSERT_EQ(list.GetActiveProcess(), 2);
  EXPECT_EQ(list.szExeFile(2), ExeField(QStringLiteral("Notepad2.exe")));
  EXPECT_EQ(list.szExeFile(2).size(), 260);
  EXPECT_EQ(list.dwSize(2), 296);
  EXPECT_EQ(list.th32ProcessID(2), 4242);
  EXPECT_EQ(list.th32ParentProcessID(2), 17);
  EXPECT_EQ(list.cntThreads(2), 9);
  // What the process list does not tell stays 0, as the kernel reports it for these fields.
  EXPECT_EQ(list.cntUsage(2), 0);
  EXPECT_EQ(list.th32DefaultHeapID(2), 0);
  EXPECT_EQ(list.th32ModuleID(2), 0);
  EXPECT_EQ(list.pcPriClassBase(2), 0);
  EXPECT_EQ(list.dwFlags(2), 0);
  EXPECT_EQ(list.th32ProcessID(1), 1);
  EXPECT_EQ(list.szExeFile(1), ExeField(QStringLiteral("init")));
}

TEST_F(ActiveProcessTest, NameLongerThanTheFieldIsCutBeforeItsClosingNul) {
  system.processes = {{7, 1, 1, QString(300, QLatin1Char('x'))}};
  ASSERT_EQ(list.GetActiveProcess(), 1);
  EXPECT_EQ(list.szExeFile(1), QString(259, QLatin1Char('x')) + QChar(0));
}

TEST_F(ActiveProcessTest, IndexesInsideTheListAnswerAndOthersFail) {
  EXPECT_THROW(list.szExeFile(0), std::out_of_range); // no snapshot taken yet
  Running(3);
  ASSERT_EQ(list.GetActiveProcess(), 3);
  // Entry 0 and the entries past the count are empty records.
  for (int i : {0, 4, 20}) {
    SCOPED_TRACE(i);
    EXPECT_EQ(list.dwSize(i), 0);
    EXPECT_EQ(list.th32ProcessID(i), 0);
    EXPECT_EQ(list.szExeFile(i), ExeField(QString()));
  }
  for (int i : {-1, 21, 1 << 30}) {
    SCOPED_TRACE(i);
    EXPECT_THROW(list.szExeFile(i), std::out_of_range);
    EXPECT_THROW(list.th32ProcessID(i), std::out_of_range);
    EXPECT_THROW(list.dwFlags(i), std::out_of_range);
  }
}

TEST_F(ActiveProcessTest, SmallerSecondSnapshotRefillsFromTheStartAndShrinksTheList) {
  Running(25);
  ASSERT_EQ(list.GetActiveProcess(), 25);
  EXPECT_EQ(UpperBound(list), 40);
  system.processes = {{9001, 1, 1, QStringLiteral("new1.exe")},
                      {9002, 1, 1, QStringLiteral("new2.exe")}};
  ASSERT_EQ(list.GetActiveProcess(), 2);
  EXPECT_EQ(UpperBound(list), 20);
  EXPECT_EQ(list.th32ProcessID(1), 9001);
  EXPECT_EQ(list.szExeFile(2), ExeField(QStringLiteral("new2.exe")));
  // The first snapshot's entries 3 to 20 are still there.
  EXPECT_EQ(list.th32ProcessID(3), 1003);
  EXPECT_EQ(list.szExeFile(20), ExeField(QStringLiteral("p20.exe")));
}

TEST_F(ActiveProcessTest, SnapshotThatCannotBeTakenCountsNoProcess) {
  Running(5);
  ASSERT_EQ(list.GetActiveProcess(), 5);
  system.processListFails = true;
  EXPECT_EQ(list.GetActiveProcess(), 0);
  EXPECT_EQ(UpperBound(list), 20);
  EXPECT_EQ(list.th32ProcessID(5), 1005); // nothing was refilled

  clsActiveProcess fresh(system);
  EXPECT_EQ(fresh.GetActiveProcess(), 0);
  EXPECT_EQ(fresh.dwSize(1), 0);
}

} // namespace
