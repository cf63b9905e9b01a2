/*
 * Turns the drives file's text into a table of letters, types and host folders, and gives the
 * default text for a new prefix. Each line goes through ParseDrivesLine, which cuts it into
 * letter, type word and folder, and then through DriveTypeOfWord; a line that fails either step
 * adds nothing.
 */
#include "platform/host/drives_file.h"

#include "platform/platform.h"

#include <QDir>

#include <algorithm>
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

// A linear, case-insensitive match over the six entries: "FIXED" and "Fixed" both give Fixed.
std::optional<int> DriveTypeOfWord(const QString &word) {
  for (const TypeWord &entry : typeWords) {
    if (word.compare(QLatin1String(entry.word), Qt::CaseInsensitive) == 0) {
      return entry.type;
    }
  }
  return std::nullopt;
}

namespace {

// The blanks of a drives line: space, tab, line and page feeds, carriage return.
bool IsBlank(QChar c) {
  return c == u' ' || c == u'\t' || c == u'\n' || c == u'\v' || c == u'\f' || c == u'\r';
}

// One line "<letter>: <type word> </host folder>", blanks around and between the parts.
struct DrivesLine {
  QChar letter;
  QStringView word;
  QStringView folder;
};

std::optional<DrivesLine> ParseDrivesLine(QStringView line) {
  qsizetype at = 0;
  const auto skipBlanks = [&] {
    const qsizetype from = at;
    while (at < line.size() && IsBlank(line[at])) {
      ++at;
    }
    return at > from;
  };
  skipBlanks();
  // The letter must be an ASCII letter followed at once by a colon, so a "#" line or a "1:" line
  // fails here.
  if (line.size() - at < 2 || line[at].unicode() >= 0x80 || !line[at].isLetter() ||
      line[at + 1] != u':') {
    return std::nullopt;
  }
  DrivesLine parsed;
  parsed.letter = line[at];
  at += 2;
  // At least one blank must follow the colon, so "c:fixed /" is refused.
  if (!skipBlanks()) {
    return std::nullopt;
  }
  const qsizetype wordStart = at;
  while (at < line.size() && !IsBlank(line[at])) {
    ++at;
  }
  parsed.word = line.sliced(wordStart, at - wordStart);
  // After more blanks the folder must start with "/", so a relative folder, or a line with no
  // folder, is refused.
  if (!skipBlanks() || at == line.size() || line[at] != u'/') {
    return std::nullopt;
  }
  qsizetype end = line.size();
  // Trailing blanks are dropped, including the "\r" that CRLF line ends leave. The loop stops at
  // the "/" at the latest.
  while (IsBlank(line[end - 1])) {
    --end;
  }
  parsed.folder = line.sliced(at, end - at);
  return parsed;
}

} // namespace

std::vector<DriveFolder> ParseDrivesFile(const QString &text) {
  std::vector<DriveFolder> drives;
  for (const QStringView raw : QStringView(text).split(u'\n')) {
    const std::optional<DrivesLine> line = ParseDrivesLine(raw);
    if (!line) {
      continue;
    }
    const QChar letter = line->letter.toUpper();
    const std::optional<int> type = DriveTypeOfWord(line->word.toString());
    const bool known = std::any_of(drives.begin(), drives.end(), [&](const DriveFolder &drive) {
      return drive.letter == letter;
    });
    // A line with an unknown word is dropped without claiming its letter, so a later line can
    // still take that letter. Letters are compared upper-cased, so with "c:" then "C:" only the
    // first counts.
    if (type && !known) {
      drives.push_back({letter, *type, QDir::cleanPath(line->folder.toString()), true});
    }
  }
  return drives;
}

QString DefaultDrivesFile(const QString &prefix) {
  // For prefix "/p/" this gives "c: fixed /p/drive_c\nz: fixed /\n"; cleanPath removes the doubled
  // slash.
  return QStringLiteral("c: fixed ") + QDir::cleanPath(prefix + QStringLiteral("/drive_c")) +
         QStringLiteral("\nz: fixed /\n");
}

} // namespace platform::host
