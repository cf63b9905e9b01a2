/*
 * Builds and recognises the temporary names of whole-file writes. WriteLeftoverName joins a dot,
 * the file's name, the marker and six random characters. IsWriteLeftoverOf checks an entry against
 * that same pattern piece by piece, so a cleanup built on it takes only names this scheme could
 * have made.
 */
#include "platform/write_leftovers.h"

#include <algorithm>

namespace platform {

namespace {

constexpr QStringView Marker = u".pexolar-write-";
constexpr qsizetype RandomLength = 6;

bool IsRandomCharacter(QChar c) {
  return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
         (c >= QLatin1Char('0') && c <= QLatin1Char('9'));
}

} // namespace

QString WriteLeftoverName(QStringView fileName, QStringView sixCharacters) {
  QString name;
  name.reserve(1 + fileName.size() + Marker.size() + sixCharacters.size());
  return name.append(QLatin1Char('.')).append(fileName).append(Marker).append(sixCharacters);
}

bool IsWriteLeftoverOf(QStringView entry, QStringView fileName) {
  // The shortest possible match: for fileName "a.Tol" (5 characters) and the 15-character marker,
  // 1 + 5 + 15 + 6 = 27, so any shorter entry cannot hold every part.
  const qsizetype least = 1 + fileName.size() + Marker.size() + RandomLength;
  if (entry.size() < least || !entry.startsWith(QLatin1Char('.')) ||
      entry.sliced(1, fileName.size()) != fileName) {
    return false;
  }
  // The file's own name, or one made from it by further endings (its damaged copies).
  const QStringView between = entry.sliced(1 + fileName.size(), entry.size() - least);
  // between is what lies after the file's name and before the marker. It is empty for the file's
  // own leftover; otherwise it must begin with ".", so "a.Tol.damaged" counts and "a.Tolx" does
  // not.
  if (!between.isEmpty() && !between.startsWith(QLatin1Char('.'))) {
    return false;
  }
  // The marker must end exactly six characters before the end, so a name with more or fewer random
  // characters is refused.
  if (entry.sliced(entry.size() - RandomLength - Marker.size(), Marker.size()) != Marker) {
    return false;
  }
  const QStringView random = entry.last(RandomLength);
  // Only lower-case ASCII letters and digits pass, the alphabet RandomCharacters draws from; an
  // upper-case letter refuses the entry.
  return std::all_of(random.begin(), random.end(), IsRandomCharacter);
}

} // namespace platform
