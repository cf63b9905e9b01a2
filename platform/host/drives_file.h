#pragma once
// The "drives" file of the prefix folder: one drive a line, "<letter>: <type word> <host folder>".

#include <QChar>
#include <QString>

#include <optional>
#include <vector>

namespace platform::host {

struct DriveFolder {
  QChar letter; // upper case
  int type = 0;
  QString hostFolder; // absolute, cleaned
  bool ready = true;
};

// Type word ("removable", "fixed", ...) to drive type; unknown words give nullopt.
std::optional<int> DriveTypeOfWord(const QString &word);

// Lines that are blank, start with "#" or do not parse are skipped; a letter named twice keeps
// its first line. Host folders must be absolute; the rest of the line is the folder, blanks and
// all.
std::vector<DriveFolder> ParseDrivesFile(const QString &text);

// The file written on first use: C: is the prefix's drive_c, Z: the whole host file system.
QString DefaultDrivesFile(const QString &prefix);

} // namespace platform::host
