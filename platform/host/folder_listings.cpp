#include "platform/host/folder_listings.h"

#include "platform/windows_path.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace platform::host {

namespace {

// The elements of a path below its drive as they stand, when nothing in it needs resolving
// ("/", "." or ".."); nullopt otherwise.
std::optional<std::vector<QStringView>> PlainElements(QStringView rest) {
  std::vector<QStringView> elements;
  for (QStringView element : rest.tokenize(QLatin1Char('\\'), Qt::SkipEmptyParts)) {
    if (element.contains(QLatin1Char('/')) || element == QLatin1String(".") ||
        element == QLatin1String("..")) {
      return std::nullopt;
    }
    elements.push_back(element);
  }
  return elements;
}

} // namespace

FolderListings::FolderListings(std::vector<DriveFolder> drives) : drives_(std::move(drives)) {}

const FolderListings::Listing *FolderListings::ListingOf(const QString &hostFolder) {
  auto known = listings_.find(hostFolder);
  if (known == listings_.end()) {
    std::optional<Listing> listing;
    const QDir folder(hostFolder);
    if (folder.exists()) {
      listing.emplace();
      const QFileInfoList infos = folder.entryInfoList(
          QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
      // From the last in name order to the first, so that among names equal but for case the
      // first stays, as the one-path lookup takes it.
      for (auto info = infos.crbegin(); info != infos.crend(); ++info) {
        // A link that leads nowhere is no file, as a look at its path would tell.
        if (!info->exists()) {
          continue;
        }
        const Entry entry{info->fileName(), info->isDir()};
        listing->exact.insert_or_assign(entry.name, entry);
        listing->folded.insert_or_assign(entry.name.toCaseFolded(), entry);
      }
    }
    known = listings_.insert(hostFolder, std::move(listing));
  }
  return known->has_value() ? &**known : nullptr;
}

const FolderListings::Entry *FolderListings::Find(const Listing &listing, QStringView element) {
  if (const auto exact = listing.exact.find(element); exact != listing.exact.end()) {
    return &exact->second;
  }
  // Plain ASCII, the common case, is folded in place; anything else by the full case fold.
  folded_.resize(element.size());
  bool ascii = true;
  for (qsizetype i = 0; i < element.size() && ascii; ++i) {
    const char16_t c = element[i].unicode();
    ascii = c < 0x80;
    folded_[i] = QChar(c >= u'A' && c <= u'Z' ? c + (u'a' - u'A') : c);
  }
  if (!ascii) {
    folded_ = element.toString().toCaseFolded();
  }
  const auto folded = listing.folded.find(QStringView(folded_));
  return folded == listing.folded.end() ? nullptr : &folded->second;
}

bool FolderListings::FileExists(const QString &windowsPath) {
  if (windowsPath.size() < 2 || windowsPath[1] != QLatin1Char(':')) {
    return false;
  }
  const auto drive = std::find_if(drives_.begin(), drives_.end(), [&](const DriveFolder &d) {
    return d.letter == windowsPath[0].toUpper();
  });
  if (drive == drives_.end() || !drive->ready) {
    return false;
  }
  const QStringView rest = QStringView(windowsPath).mid(2);
  std::optional<std::vector<QStringView>> elements = PlainElements(rest);
  std::optional<QStringList> resolved;
  if (!elements) {
    resolved = ElementsBelowDrive(rest.toString());
    if (!resolved) {
      return false;
    }
    elements.emplace(resolved->cbegin(), resolved->cend());
  }
  if (elements->empty()) {
    return false;
  }
  QString host = drive->hostFolder;
  for (std::size_t i = 0; i < elements->size(); ++i) {
    const Listing *listing = ListingOf(host);
    const Entry *entry = listing ? Find(*listing, (*elements)[i]) : nullptr;
    if (!entry) {
      return false;
    }
    if (i + 1 == elements->size()) {
      return !entry->folder;
    }
    if (!entry->folder) {
      return false;
    }
    if (!host.endsWith(QLatin1Char('/'))) {
      host += QLatin1Char('/');
    }
    host += entry->name;
  }
  return false;
}

} // namespace platform::host
