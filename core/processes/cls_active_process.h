#pragma once
// The list of the processes running on the system: GetActiveProcess takes a snapshot of them
// and the getters read one field of entry i (1 to the count). The list keeps the kernel's record
// layout and the way it grows, since its readers index it by those rules: entry 0 stays empty,
// and the list ends 20 entries past the last multiple of 20 that a snapshot reached. An index
// outside the list throws std::out_of_range, for the caller's trap.

#include "platform/platform.h"

#include <QString>

#include <vector>

// One process as the snapshot records it.
struct PROCESSENTRY32 {
  // The size of the kernel's record, which every filled entry carries.
  static constexpr int RecordSize = 296;
  // Characters of the executable-name field, its closing NUL included.
  static constexpr int ExeFileLength = 260;

  int dwSize = 0;
  int cntUsage = 0;
  int th32ProcessID = 0;
  int th32DefaultHeapID = 0;
  int th32ModuleID = 0;
  int cntThreads = 0;
  int th32ParentProcessID = 0;
  int pcPriClassBase = 0;
  int dwFlags = 0;
  QString szExeFile = QString(ExeFileLength, QChar(0)); // the name, then NUL characters
};

class clsActiveProcess {
public:
  explicit clsActiveProcess(platform::System &system) : system_(system) {}

  // Fills the list from entry 1 with the processes running now and returns their count; 0 when
  // no snapshot can be taken. Entries past the new count keep what an earlier call left there.
  int GetActiveProcess();

  QString szExeFile(int i) const { return Entry(i).szExeFile; }
  int dwFlags(int i) const { return Entry(i).dwFlags; }
  int pcPriClassBase(int i) const { return Entry(i).pcPriClassBase; }
  int th32ParentProcessID(int i) const { return Entry(i).th32ParentProcessID; }
  int cntThreads(int i) const { return Entry(i).cntThreads; }
  int th32ModuleID(int i) const { return Entry(i).th32ModuleID; }
  int th32DefaultHeapID(int i) const { return Entry(i).th32DefaultHeapID; }
  int th32ProcessID(int i) const { return Entry(i).th32ProcessID; }
  int cntUsage(int i) const { return Entry(i).cntUsage; }
  int dwSize(int i) const { return Entry(i).dwSize; }

private:
  const PROCESSENTRY32 &Entry(int i) const;

  platform::System &system_;
  std::vector<PROCESSENTRY32> ProcessList;
};
