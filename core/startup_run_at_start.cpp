/*
 * Points the run-at-start registry value at this copy's program file, writing only when the stored
 * path differs from it.
 */
#include "core/startup_run_at_start.h"

#include "core/program.h"
#include "core/registry.h"

void AtStartRunWithWindows(Program &p) {
  const QString &exe = p.start.AppExePath;
  const QString stored = RegistryAct(p, RegistryRead, RunAtStartValueName, QString());
  // When the path already matches, each start leaves the registry untouched.
  if (stored == exe) {
    return;
  }
  if (!stored.isEmpty()) {
    RegistryAct(p, RegistryDelete, RunAtStartValueName, QString());
  }
  RegistryAct(p, RegistryWrite, RunAtStartValueName, exe);
}
