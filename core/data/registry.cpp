/*
 * Runs one registry operation through the platform shell. Every failure is swallowed and gives "",
 * except platform::Ended, which is passed on unchanged.
 */
#include "core/data/registry.h"

#include "core/program.h"

QString RegistryAct(Program &p, int op, const QString &key, const QString &value) {
  try {
    switch (op) {
    case RegistryWrite:
      p.platform.shell.RegWrite(key, value);
      break;
    case RegistryRead:
      return p.platform.shell.RegRead(key);
    case RegistryDelete:
      p.platform.shell.RegDelete(key);
      break;
    default:
      break;
    }
  } catch (const platform::Ended &) {
    throw;
  } catch (...) {
  }
  return {};
}
