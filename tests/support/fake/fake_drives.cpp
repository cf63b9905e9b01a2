/*
 * Keeps the drive table in a map keyed by the upper-case letter, and translates paths between a
 * drive path such as "C:\Data" and the host folder named by the letter in lower case. ToHost and
 * ToWindows refuse any letter missing from the table, but they do not check whether the drive is
 * ready. List hands out copies in letter order.
 */
#include "tests/support/fake/fake_drives.h"

#include "platform/windows_path.h"

namespace platform::fake {

FakeDrives::FakeDrives() { SetDrive(QLatin1Char('C'), Fixed); }

// A later call for the same letter, in either case, replaces the whole entry. Path is only the
// letter and colon, with no "\".
void FakeDrives::SetDrive(QChar letter, int type, bool ready) {
  const QChar upper = letter.toUpper();
  Drive drive;
  drive.DriveLetter = upper;
  drive.DriveType = type;
  drive.Path = QString(upper) + QLatin1Char(':');
  drive.IsReady = ready;
  drives_[upper] = drive;
}

const Drive *FakeDrives::Find(QChar letter) const {
  // Upper-casing here lets 'c' and 'C' find the same entry.
  const auto found = drives_.find(letter.toUpper());
  return found == drives_.end() ? nullptr : &found->second;
}

std::optional<QString> FakeDrives::ToHost(const QString &windowsPath) const {
  if (windowsPath.size() < 2 || windowsPath[1] != QLatin1Char(':') || !Find(windowsPath[0])) {
    return std::nullopt;
  }
  const std::optional<QStringList> kept = ElementsBelowDrive(windowsPath.mid(2));
  if (!kept) {
    return std::nullopt;
  }
  // The elements that ElementsBelowDrive keeps are joined with "/". When it keeps none, the result
  // is just "/c".
  return QLatin1Char('/') + QString(windowsPath[0].toLower()) +
         (kept->isEmpty() ? QString() : QLatin1Char('/') + kept->join(QLatin1Char('/')));
}

std::optional<QString> FakeDrives::ToWindows(const QString &hostPath) const {
  // The letter must be followed by "/" or by nothing, so "/cd" is refused. A "\" is refused
  // because it would become a separator once the path is turned into a Windows path.
  if (hostPath.size() < 2 || hostPath[0] != QLatin1Char('/') || !Find(hostPath[1]) ||
      (hostPath.size() > 2 && hostPath[2] != QLatin1Char('/')) ||
      hostPath.contains(QLatin1Char('\\'))) {
    return std::nullopt;
  }
  QString rest = hostPath.mid(2);
  rest.replace(QLatin1Char('/'), QLatin1Char('\\'));
  if (rest.isEmpty()) {
    // Turns "/c" into "C:\", the drive's root. "/c/Data/x" becomes "C:\Data\x".
    rest = QStringLiteral("\\");
  }
  return QString(hostPath[1].toUpper()) + QLatin1Char(':') + rest;
}

std::vector<Drive> FakeDrives::List() const {
  std::vector<Drive> list;
  for (const auto &entry : drives_) {
    list.push_back(entry.second);
  }
  return list;
}

} // namespace platform::fake
