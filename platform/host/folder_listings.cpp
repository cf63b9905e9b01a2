#include "platform/host/folder_listings.h"

#include "platform/windows_path.h"

#include <QDir>
#include <QFileInfo>
#include <QVarLengthArray>

#include <algorithm>

namespace platform::host {

namespace {

// The pieces of a path below its drive between its backslashes, when nothing in it needs resolving
// ("/", "." or ".."); false otherwise. One pass, and no allocation for a path of usual depth.
bool PlainElements(QStringView rest, QVarLengthArray<QStringView, 16> &elements) {
  qsizetype start = 0;
  for (qsizetype i = 0; i <= rest.size(); ++i) {
    if (i < rest.size()) {
      if (rest[i] == QLatin1Char('/')) {
        return false;
      }
      if (rest[i] != QLatin1Char('\\')) {
        continue;
      }
    }
    const QStringView element = rest.sliced(start, i - start);
    start = i + 1;
    if (element == QLatin1String(".") || element == QLatin1String("..")) {
      return false;
    }
    if (!element.isEmpty()) {
      elements.push_back(element);
    }
  }
  return true;
}

} // namespace

FolderListings::FolderListings(std::vector<DriveFolder> drives)
    : drives_(std::move(drives)), roots_(drives_.size()) {}

FolderListings::~FolderListings() = default;

std::unique_ptr<FolderListings::Listing> FolderListings::List(QString hostFolder) {
  auto listing = std::make_unique<Listing>();
  listing->hostFolder = std::move(hostFolder);
  const QDir folder(listing->hostFolder);
  if (!folder.exists()) {
    return listing;
  }
  listing->listed = true;
  const QFileInfoList infos = folder.entryInfoList(
      QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
  listing->entries.reserve(static_cast<std::size_t>(infos.size()));
  for (const QFileInfo &info : infos) {
    // A link that leads nowhere is no file, as a look at its path would tell.
    if (info.exists()) {
      listing->entries.push_back({info.fileName(), info.isDir(), nullptr});
    }
  }
  // From the last in name order to the first, so that among names equal but for case the first
  // stays, as the one-path lookup takes it.
  for (std::size_t i = listing->entries.size(); i-- > 0;) {
    const QString &name = listing->entries[i].name;
    listing->exact.insert_or_assign(name, i);
    listing->folded.insert_or_assign(name.toCaseFolded(), i);
  }
  return listing;
}

FolderListings::Listing &FolderListings::Below(const Listing &parent, Entry &folder) {
  if (!folder.below) {
    QString host = parent.hostFolder;
    if (!host.endsWith(QLatin1Char('/'))) {
      host += QLatin1Char('/');
    }
    folder.below = List(host + folder.name);
  }
  return *folder.below;
}

FolderListings::Entry *FolderListings::Find(Listing &listing, QStringView element) {
  if (const auto exact = listing.exact.find(element); exact != listing.exact.end()) {
    return &listing.entries[exact->second];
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
  return folded == listing.folded.end() ? nullptr : &listing.entries[folded->second];
}

template <typename Elements>
bool FolderListings::FileExistsIn(Listing &root, const Elements &elements) {
  Listing *listing = &root;
  Entry *entry = nullptr;
  for (QStringView element : elements) {
    if (entry) {
      if (!entry->folder) {
        return false;
      }
      listing = &Below(*listing, *entry);
    }
    entry = listing->listed ? Find(*listing, element) : nullptr;
    if (!entry) {
      return false;
    }
  }
  return entry && !entry->folder;
}

bool FolderListings::FileExists(const QString &windowsPath) {
  if (windowsPath.size() < 2 || windowsPath[1] != QLatin1Char(':')) {
    return false;
  }
  const QChar letter = windowsPath[0].toUpper();
  const auto drive = std::find_if(drives_.begin(), drives_.end(),
                                  [letter](const DriveFolder &d) { return d.letter == letter; });
  if (drive == drives_.end() || !drive->ready) {
    return false;
  }
  std::unique_ptr<Listing> &root = roots_[static_cast<std::size_t>(drive - drives_.begin())];
  if (!root) {
    root = List(drive->hostFolder);
  }
  const QStringView rest = QStringView(windowsPath).sliced(2);
  QVarLengthArray<QStringView, 16> elements;
  if (PlainElements(rest, elements)) {
    return FileExistsIn(*root, elements);
  }
  const std::optional<QStringList> resolved = ElementsBelowDrive(rest.toString());
  return resolved && FileExistsIn(*root, *resolved);
}

} // namespace platform::host
