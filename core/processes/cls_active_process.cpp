#include "core/processes/cls_active_process.h"

#include <stdexcept>

namespace {

// The list grows in steps of 20 entries.
constexpr int GrowthStep = 20;

PROCESSENTRY32 RecordOf(const platform::System::Process &process) {
  PROCESSENTRY32 record;
  record.dwSize = PROCESSENTRY32::RecordSize;
  record.th32ProcessID = process.Pid;
  record.cntThreads = process.Threads;
  record.th32ParentProcessID = process.ParentPid;
  const QString name = process.ExeFile.left(PROCESSENTRY32::ExeFileLength - 1);
  record.szExeFile.replace(0, name.size(), name);
  return record;
}

// Resizes the list to the indexes 0 to upper, keeping the entries that stay.
void ResizeKeeping(std::vector<PROCESSENTRY32> &list, int upper) {
  list.resize(static_cast<std::size_t>(upper) + 1);
}

} // namespace

int clsActiveProcess::GetActiveProcess() {
  std::vector<platform::System::Process> snapshot;
  try {
    snapshot = system_.Processes();
  } catch (const platform::Failure &) {
    // A snapshot that cannot be taken lists nothing: the first entry is not found.
  }
  ResizeKeeping(ProcessList, GrowthStep);
  int i = 0;
  for (const platform::System::Process &process : snapshot) {
    ++i;
    if (i % GrowthStep == 0) {
      ResizeKeeping(ProcessList, i + GrowthStep);
    }
    ProcessList[static_cast<std::size_t>(i)] = RecordOf(process);
  }
  return i;
}

const PROCESSENTRY32 &clsActiveProcess::Entry(int i) const {
  if (i < 0 || static_cast<std::size_t>(i) >= ProcessList.size()) {
    throw std::out_of_range("process list index");
  }
  return ProcessList[static_cast<std::size_t>(i)];
}
