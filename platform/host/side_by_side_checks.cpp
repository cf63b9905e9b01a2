#include "platform/host/side_by_side_checks.h"

#include <algorithm>
#include <future>
#include <system_error>

#include <sched.h>

namespace platform::host {

namespace {

// Fewer checks than this per thread would not repay starting it.
constexpr qsizetype kChecksPerThread = 256;
// Each run lists again the folders its paths share with the others' (a folder of many documents):
// beyond two, runs cost more than they spare.
constexpr std::size_t kMostRuns = 2;

// The processors the program may run on, which may be fewer than the machine has.
std::size_t Processors() {
  cpu_set_t allowed;
  CPU_ZERO(&allowed);
  if (::sched_getaffinity(0, sizeof allowed, &allowed) != 0) {
    return 1;
  }
  return static_cast<std::size_t>(std::max(1, CPU_COUNT(&allowed)));
}

std::size_t RunsFor(qsizetype checks) {
  const auto enough = static_cast<std::size_t>(std::max<qsizetype>(1, checks / kChecksPerThread));
  return std::min({Processors(), kMostRuns, enough});
}

std::vector<bool> RunOf(const std::vector<DriveFolder> &drives, const QStringList &paths,
                        qsizetype from, qsizetype to, ListedFolders::Kind wanted,
                        std::size_t heldOpen) {
  ListedFolders listed(drives, heldOpen);
  std::vector<bool> answers;
  answers.reserve(static_cast<std::size_t>(to - from));
  for (qsizetype i = from; i < to; ++i) {
    answers.push_back(listed.KindOf(paths[i]) == wanted);
  }
  return answers;
}

} // namespace

std::vector<bool> KindsAre(const std::vector<DriveFolder> &drives, const QStringList &paths,
                           ListedFolders::Kind wanted) {
  const std::size_t runs = RunsFor(paths.size());
  const std::size_t heldOpen = ListedFolders::FoldersHeldOpen / runs;
  const auto boundary = [&](std::size_t run) {
    return static_cast<qsizetype>(static_cast<std::size_t>(paths.size()) * run / runs);
  };
  // The first run is this thread's own; a run no thread could be started for is too.
  std::vector<std::future<std::vector<bool>>> others;
  for (std::size_t run = 1; run < runs; ++run) {
    const qsizetype from = boundary(run), to = boundary(run + 1);
    const auto start = [&](std::launch policy) {
      return std::async(policy, RunOf, std::cref(drives), std::cref(paths), from, to, wanted,
                        heldOpen);
    };
    try {
      others.push_back(start(std::launch::async));
    } catch (const std::system_error &) {
      others.push_back(start(std::launch::deferred));
    }
  }
  std::vector<bool> answers = RunOf(drives, paths, 0, boundary(1), wanted, heldOpen);
  for (std::future<std::vector<bool>> &run : others) {
    const std::vector<bool> part = run.get();
    answers.insert(answers.end(), part.begin(), part.end());
  }
  return answers;
}

} // namespace platform::host
