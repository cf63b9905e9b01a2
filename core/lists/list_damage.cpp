/*
 * Keeps, per file, a snapshot of the names and paths its list held right after a damaged read, and
 * lets a write go ahead only once the list differs from it, after the damaged file is copied
 * aside.
 */
#include "core/lists/list_damage.h"

#include "core/data/damaged_copy.h"
#include "core/program.h"

namespace {

bool SameAsRead(const DamagedListFile &read, const ListPair &pair) {
  if (pair.Count() != read.names.size() || pair.Paths.Count() != read.paths.size()) {
    return false;
  }
  for (int i = 0; i < pair.Count(); ++i) {
    if (pair.Names.At(i) != read.names[i] || pair.Paths.At(i) != read.paths[i]) {
      return false;
    }
  }
  return true;
}

} // namespace

void MarkListFileDamaged(Program &p, const QString &file, const ListPair &pair) {
  DamagedListFile read;
  for (int i = 0; i < pair.Count(); ++i) {
    read.names.append(pair.Names.At(i));
  }
  for (int i = 0; i < pair.Paths.Count(); ++i) {
    read.paths.append(pair.Paths.At(i));
  }
  p.lists.DamagedFiles[file] = read;
}

bool ReleaseDamagedListFile(Program &p, const QString &file, const ListPair &pair) {
  const auto damaged = p.lists.DamagedFiles.find(file);
  if (damaged == p.lists.DamagedFiles.end()) {
    return true;
  }
  // Unchanged since the damaged read: writing would only drop the unreadable records, so the file
  // stays.
  if (SameAsRead(damaged->second, pair)) {
    return false;
  }
  KeepDamagedCopy(p.platform.fs, file);
  p.lists.DamagedFiles.erase(damaged);
  return true;
}
