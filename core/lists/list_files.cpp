/*
 * Maps a group number to its list file path and its stored last index in the settings, through
 * fixed tables in group order, and decides which groups' targets are checked for existence.
 */
#include "core/lists/list_files.h"

#include "core/program.h"

#include <stdexcept>

namespace {

// Every lookup checks its group first, throwing std::out_of_range outside 0..count-1, so the
// tables below are never indexed past their end.
void CheckGroup(int g, int count) {
  if (g < 0 || g >= count)
    throw std::out_of_range("launch list group");
}

} // namespace

const QString &ListFileOf(const Program &p, int g) {
  CheckGroup(g, GroupCount);
  const SettingsState &s = p.settings;
  const QString *files[GroupCount] = {&s.ListFilePath, &s.ListFoldPath, &s.ListProgPath,
                                      &s.ListMailPath, &s.ListWebPath};
  return *files[g];
}

const QString &ListUSBFileOf(const Program &p, int g) {
  CheckGroup(g, StoredGroupCount);
  const SettingsState &s = p.settings;
  const QString *files[StoredGroupCount] = {&s.ListUSBFilePath, &s.ListUSBFoldPath,
                                            &s.ListUSBProgPath};
  return *files[g];
}

int &LastIndexOf(Program &p, int g) {
  CheckGroup(g, GroupCount);
  SettingsState &s = p.settings;
  int *counts[GroupCount] = {&s.LastIndexFile, &s.LastIndexFold, &s.LastIndexProg, &s.LastIndexMail,
                             &s.LastIndexWeb};
  return *counts[g];
}

int &LastIndexUSBOf(Program &p, int g) {
  CheckGroup(g, StoredGroupCount);
  SettingsState &s = p.settings;
  int *counts[StoredGroupCount] = {&s.LastIndexUSBFile, &s.LastIndexUSBFold, &s.LastIndexUSBProg};
  return *counts[g];
}

std::vector<bool> ListTargetsExist(Program &p, int g, const QStringList &paths) {
  switch (g) {
  case GroupFolder:
    return p.platform.fs.FoldersExist(paths);
  case GroupFile:
  case GroupProgram:
    return p.platform.fs.FilesExist(paths);
  default:
    // The other groups' targets are not checked on disk, so every one counts as there and none is
    // kept aside.
    return std::vector<bool>(static_cast<std::size_t>(paths.size()), true);
  }
}
