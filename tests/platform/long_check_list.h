#pragma once
// Paths copied over and over into a list long enough for its existence checks to be shared among
// threads, beside the answers each copy gets alone.

#include <QStringList>

#include <utility>
#include <vector>

struct LongCheckList {
  // fileAndFolder: FileExists and FolderExists of each path, checked alone.
  LongCheckList(const QStringList &once, const std::vector<std::pair<bool, bool>> &fileAndFolder) {
    for (int copy = 0; copy < 100; ++copy) {
      paths << once;
      for (const auto &[file, folder] : fileAndFolder) {
        files.push_back(file);
        folders.push_back(folder);
      }
    }
  }

  QStringList paths;
  std::vector<bool> files, folders;
};
