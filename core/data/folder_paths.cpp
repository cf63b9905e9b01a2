/*
 * String handling of backslash folder paths; a drive path is one whose GetDriveName is two
 * characters.
 */
#include "core/data/folder_paths.h"

#include "platform/platform.h"

QString WithBackslash(const QString &folder) {
  return folder.endsWith(QLatin1Char('\\')) ? folder : folder + QLatin1Char('\\');
}

QString ParentFolder(const QString &folder) {
  if (platform::FileSystem::GetDriveName(folder).size() != 2 || folder.size() <= 3)
    return {};
  QString trimmed = folder;
  // Trailing backslashes go first, never below the root: "C:\A\B\" trims to "C:\A\B", cut is 4,
  // giving "C:\A".
  while (trimmed.size() > 3 && trimmed.endsWith(QLatin1Char('\\')))
    trimmed.chop(1);
  const auto cut = trimmed.lastIndexOf(QLatin1Char('\\'));
  if (cut < 2)
    return {};
  return cut == 2 ? trimmed.left(3) : trimmed.left(cut);
}
