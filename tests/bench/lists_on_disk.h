#pragma once
// A program on the host platform, set up as start-up leaves it before the pane window loads: five
// lists of kItems items each in their files on drive C:, the settings files beside them.

#include "tests/bench/bench_names.h"
#include "tests/bench/launch_lists_on_disk.h"
#include "tests/bench/program_on_disk.h"

namespace bench {

struct ListsOnDisk : ProgramOnDisk {
  bool written = WriteLaunchLists(prefix.path() + QStringLiteral("/drive_c"), kItems);

  ListsOnDisk() {
    QString *paths[GroupCount] = {&p.settings.ListFilePath, &p.settings.ListFoldPath,
                                  &p.settings.ListProgPath, &p.settings.ListMailPath,
                                  &p.settings.ListWebPath};
    int *counts[GroupCount] = {&p.settings.LastIndexFile, &p.settings.LastIndexFold,
                               &p.settings.LastIndexProg, &p.settings.LastIndexMail,
                               &p.settings.LastIndexWeb};
    const QString folder =
        QStringLiteral("C:\\") + QString::fromLatin1(kDataFolder).replace('/', '\\') + '\\';
    for (int g = 0; g < GroupCount; ++g) {
      *paths[g] = folder + QLatin1String(kListFiles[g]);
      *counts[g] = kItems - 1;
    }
    p.settings.SetFilePath = folder + QStringLiteral("Set.Tolvane");
    p.settings.COMDataPath = folder + QStringLiteral("COMData.Tolvane");
  }

  void Empty() {
    for (ListPair &pair : p.lists.ListItem)
      pair.Clear();
    for (ListPair &pair : p.lists.HDDItem)
      pair.Clear();
  }
};

} // namespace bench
