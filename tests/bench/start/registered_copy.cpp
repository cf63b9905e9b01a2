/*
 * Builds a private world in a temporary folder, where a copy of the program sits on drive C with
 * its files prepared and, if asked, launch lists. Ok() is true only when every step below
 * succeeded and the temporary folder exists. ClearRuntime() must be called after each killed run
 * of the copy, before the next start.
 */
#include "tests/bench/start/registered_copy.h"

#include "tests/bench/launch_lists_on_disk.h"
#include "tests/e2e/saved_data.h"

#include <QDir>
#include <QFile>

namespace bench {

RegisteredCopy::RegisteredCopy(int listItems) {
  const QString c = world_.DriveC();
  const QString data = c + QLatin1Char('/') + QLatin1String(kDataFolder);
  // The highest index of a list: 1999 for 2000 items, and -1 when there are none.
  const int last = listItems - 1;
  exe_ = c + QStringLiteral("/Apps/Pexolar/Pexolar.exe");
  QDir().mkpath(c + QStringLiteral("/Apps/Pexolar"));
  // The && chain stops at the first failed copy or write and leaves ok_ false.
  ok_ =
      QFile::copy(QStringLiteral(PEXOLAR_EXE), exe_) &&
      e2e::WriteWholeFile(world_.Prefix() + QStringLiteral("/drives"),
                          "c: fixed " + c.toUtf8() + "\nz: fixed /\n") &&
      e2e::WriteWholeFile(c + QStringLiteral("/Tolvane/Brenmoor/Brenmoor.Tolvane"),
                          e2e::RegisteredFamilyFile("Ada")) &&
      e2e::WriteWholeFile(c + QStringLiteral("/Tolvane/Brenmoor/Guru.Tolvane"),
                          e2e::RegisteredGuruFile("C:\\Apps\\Pexolar\\")) &&
      e2e::WriteWholeFile(data + QStringLiteral("/Set.Tolvane"),
                          e2e::FixedSetFile(2400, 3600, last, last, last)) &&
      e2e::WriteWholeFile(data + QStringLiteral("/COMData.Tolvane"), e2e::CountsFile(last, last)) &&
      (listItems == 0 || WriteLaunchLists(c, listItems));
}

void RegisteredCopy::ClearRuntime() const {
  // The folder is removed whole and made again, so nothing a killed run left in it survives.
  QDir(world_.Runtime()).removeRecursively();
  QDir().mkpath(world_.Runtime());
  QFile::setPermissions(world_.Runtime(),
                        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

} // namespace bench
