/*
 * Keeps the run-at-start value in step with AppExePath and the option, reading it first so that an
 * equal value is not rewritten.
 */
#include "core/data/run_at_start.h"

#include "core/data/registry.h"
#include "core/program.h"

void AtStartRunWithWindows(Program &p) {
  const QString &exe = p.start.AppExePath;
  const QString stored = RegistryAct(p, RegistryRead, RunAtStartValueName, QString());
  if (stored == exe) {
    return;
  }
  // A failed read also gives "", so only the write follows.
  if (!stored.isEmpty()) {
    RegistryAct(p, RegistryDelete, RunAtStartValueName, QString());
  }
  RegistryAct(p, RegistryWrite, RunAtStartValueName, exe);
}

void RunAtStartFollowOption(Program &p) {
  if (p.settings.OptionStartWithWindows != 0) {
    AtStartRunWithWindows(p);
    return;
  }
  if (!RegistryAct(p, RegistryRead, RunAtStartValueName, QString()).isEmpty()) {
    RegistryAct(p, RegistryDelete, RunAtStartValueName, QString());
  }
}
