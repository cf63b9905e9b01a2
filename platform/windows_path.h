#pragma once
// Reading Windows paths the way the file-system object does, for every implementation.

#include <QChar>
#include <QString>
#include <QStringList>

#include <optional>

namespace platform {

// "c", "c:" and "c:\" all name drive C; the letter comes back in upper case. Anything else,
// a network share included, names no lettered drive.
std::optional<QChar> DriveLetterOf(const QString &driveName);

// The elements of the path below a drive ("\Data\.\Sub\..\x" gives Data, x); "\" and "/" both
// separate. nullopt when ".." would climb above the drive's root.
std::optional<QStringList> ElementsBelowDrive(const QString &pathAfterDrive);

} // namespace platform
