/*
 * Writes the benchmarks' five launch lists as record files under driveC's data folder, each item
 * pairing a name with the target TargetOf gives it. It creates every File, Folder and Program
 * target on the drive, so the reading's existence checks find them all. Names come from NameOf and
 * are sorted once with case folded. Item i of every group gets sorted name i and target i.
 */
#include "tests/bench/launch_lists_on_disk.h"

#include "core/data/records.h"
#include "core/state/lists.h"
#include "tests/bench/bench_names.h"
#include "tests/bench/host_drive_c.h"
#include "toolkit/text_compare.h"

#include <QDir>
#include <QFile>

#include <algorithm>

namespace bench {
namespace {

QString TargetOf(int group, int i) {
  switch (group) {
  case GroupFile:
    return QStringLiteral("C:\\Data\\Documents\\file%1.txt").arg(i);
  case GroupFolder:
    return QStringLiteral("C:\\Data\\Folders\\folder%1").arg(i);
  case GroupProgram:
    return QStringLiteral("C:\\Programs\\tool%1\\tool%1.exe").arg(i);
  case GroupEmail:
    return QStringLiteral("person%1@example.com").arg(i);
  default:
    return QStringLiteral("https://example.com/page/%1").arg(i);
  }
}

} // namespace

bool WriteLaunchLists(const QString &driveC, int items) {
  const QString folder = driveC + QLatin1Char('/') + QLatin1String(kDataFolder);
  QDir().mkpath(folder);
  QStringList names;
  for (int i = 0; i < items; ++i) {
    names << NameOf(i);
  }
  // A stable sort keeps names that fold to the same text in their generated order.
  std::stable_sort(names.begin(), names.end(), [](const QString &a, const QString &b) {
    return tk::CompareIgnoringCase(a, b) < 0;
  });
  for (int g = 0; g < GroupCount; ++g) {
    RecordWriter records;
    for (int i = 0; i < items; ++i) {
      const QString target = TargetOf(g, i);
      // Folders are made as folders, and Files and Programs as empty files; e-mail and web targets
      // need nothing on the disk.
      if (g == GroupFolder) {
        QDir().mkpath(HostOfDriveC(driveC, target));
      } else if ((g == GroupFile || g == GroupProgram) && !MakeFile(HostOfDriveC(driveC, target))) {
        return false;
      }
      records.Text(names[i]).Text(target).EndRecord();
    }
    QFile file(folder + QLatin1Char('/') + QLatin1String(kListFiles[g]));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(records.Bytes()) != records.Bytes().size()) {
      return false;
    }
  }
  return true;
}

} // namespace bench
