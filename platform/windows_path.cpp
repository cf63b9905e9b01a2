/*
 * Two string readers shared by the drive implementations: one turns a drive name into its
 * upper-case letter, the other resolves the elements of a path below a drive, refusing any path
 * that climbs above the drive's root.
 */
#include "platform/windows_path.h"

namespace platform {

std::optional<QChar> DriveLetterOf(const QString &driveName) {
  const QChar letter = driveName.isEmpty() ? QChar() : driveName[0];
  // An empty name gives a null QChar, which is no letter, so it is refused here; the 0x7f bound
  // keeps drive letters to ASCII, so "é:" names no drive.
  if (letter.unicode() > 0x7f || !letter.isLetter()) {
    return std::nullopt;
  }
  const QString rest = driveName.mid(1);
  if (rest.isEmpty() || rest == QLatin1String(":") || rest == QLatin1String(":\\")) {
    return letter.toUpper();
  }
  return std::nullopt;
}

std::optional<QStringList> ElementsBelowDrive(const QString &pathAfterDrive) {
  QStringList kept;
  // Both separators become backslashes first, so "Data/Sub\x" splits like "Data\Sub\x";
  // SkipEmptyParts drops the empty pieces that leading or doubled separators leave.
  const QString separated = QString(pathAfterDrive).replace(QLatin1Char('/'), QLatin1Char('\\'));
  for (const QString &element : separated.split(QLatin1Char('\\'), Qt::SkipEmptyParts)) {
    if (element == QLatin1String("..")) {
      // "\..\x" ends here: the ".." finds nothing kept, and the whole path is refused rather than
      // clamped at the root.
      if (kept.isEmpty()) {
        return std::nullopt;
      }
      kept.removeLast();
    } else if (element != QLatin1String(".")) {
      kept.append(element);
    }
  }
  return kept;
}

} // namespace platform
