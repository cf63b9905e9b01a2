/*
 * Writes each bank picture as bank.name.NNN.png and then the program icon as ProgramIcon.png. It
 * stops at the first failed save and records that save's path; written counts the successful
 * saves.
 */
#include "assets/picture_export.h"

#include "assets/bank_arrays.h"
#include "assets/program_icon.h"

#include <QDir>

namespace {

bool Write(const QDir &folder, const QString &name, const tk::Picture &picture,
           PictureExport &result) {
  const QString path = folder.filePath(name + QStringLiteral(".png"));
  if (!picture.image().save(path, "PNG")) {
    result.failedPath = path;
    return false;
  }
  ++result.written;
  return true;
}

} // namespace

PictureExport ExportPictures(const QString &folderPath) {
  PictureExport result;
  const QDir folder(folderPath);
  // mkpath(".") creates the folder and any missing parents. If that fails, the folder's own path
  // is reported and nothing is written.
  if (!folder.mkpath(QStringLiteral("."))) {
    result.failedPath = folderPath;
    return result;
  }
  for (const PictureArray *array : BankArrays()) {
    for (int i = 0; i < array->count(); ++i) {
      const QString name =
          QStringLiteral("%1.%2.%3").arg(array->bank(), array->name()).arg(i, 3, 10, QChar('0'));
      if (!Write(folder, name, array->at(i), result)) {
        return result;
      }
    }
  }
  // The icon is written last. Its failure is recorded in result like any other, and result is
  // returned either way.
  Write(folder, QStringLiteral("ProgramIcon"), ProgramIcon(), result);
  return result;
}
