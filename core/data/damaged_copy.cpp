/*
 * Keeps a damaged data file as a copy under the first free numbered name beside it; the Once form
 * ties that copy to the caller's damaged flag.
 */
#include "core/data/damaged_copy.h"

namespace {

QString DamagedCopyName(const QString &file, int n) {
  const QString first = file + QStringLiteral(".damaged");
  return n == 1 ? first : first + QLatin1Char('-') + QString::number(n);
}

} // namespace

QString KeepDamagedCopy(platform::FileSystem &fs, const QString &file) {
  if (!fs.FileExists(file)) {
    return {};
  }
  int n = 1;
  // A file or a folder already there takes the name: with ".damaged" taken, n reaches 2, giving
  // ".damaged-2".
  while (fs.FileExists(DamagedCopyName(file, n)) || fs.FolderExists(DamagedCopyName(file, n))) {
    ++n;
  }
  const QString copy = DamagedCopyName(file, n);
  // A copy, so that the damaged file's readers stay the copy's only readers.
  fs.CopyFile(file, copy);
  return copy;
}

void KeepDamagedCopyOnce(platform::FileSystem &fs, const QString &file, int &damaged) {
  if (damaged) {
    KeepDamagedCopy(fs, file);
    damaged = 0;
  }
}
