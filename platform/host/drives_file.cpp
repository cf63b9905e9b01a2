#include "platform/host/drives_file.h"

#include "platform/platform.h"

#include <QDir>
#include <QRegularExpression>

#include <array>

namespace platform::host {

namespace {

struct TypeWord {
  int type;
  const char *word;
};

constexpr std::array<TypeWord, 6> typeWords{{{Removable, "removable"},
                                             {Fixed, "fixed"},
                                             {Network, "network"},
                                             {CdRom, "cdrom"},
                                             {RamDisk, "ramdisk"},
                                             {Unknown, "unknown"}}};

} // namespace

std::optional<int> DriveTypeOfWord(const QString &word) {
  for (const TypeWord &entry : typeWords) {
    if (word.compare(QLatin1String(entry.word), Qt::CaseInsensitive) == 0) {
      return entry.type;
    }
  }
  return std::nullopt;
}

std::vector<DriveFolder> ParseDrivesFile(const QString &text) {
  static const QRegularExpression line(QStringLiteral(R"(^\s*([A-Za-z]):\s+(\S+)\s+(/.*?)\s*$)"));
  std::vector<DriveFolder> drives;
  for (const QString &raw : text.split(QLatin1Char('\n'))) {
    const QRegularExpressionMatch match = line.match(raw);
    if (!match.hasMatch()) {
      continue;
    }
    const QChar letter = match.captured(1)[0].toUpper();
    const std::optional<int> type = DriveTypeOfWord(match.captured(2));
    const bool known = std::any_of(drives.begin(), drives.end(), [&](const DriveFolder &drive) {
      return drive.letter == letter;
    });
    if (type && !known) {
      drives.push_back({letter, *type, QDir::cleanPath(match.captured(3)), true});
    }
  }
  return drives;
}

QString DefaultDrivesFile(const QString &prefix) {
  return QStringLiteral("c: fixed ") + QDir::cleanPath(prefix + QStringLiteral("/drive_c")) +
         QStringLiteral("\nz: fixed /\n");
}

} // namespace platform::host
