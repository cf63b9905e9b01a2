#include "platform/host/folder_listings.h"

#include "platform/windows_path.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace platform::host {

FolderListings::FolderListings(std::vector<DriveFolder> drives) : drives_(std::move(drives)) {}

const std::optional<FolderListings::Listing> &FolderListings::ListingOf(const QString &hostFolder) {
  const auto known = listings_.constFind(hostFolder);
  if (known != listings_.constEnd()) {
    return *known;
  }
  std::optional<Listing> listing;
  const QDir folder(hostFolder);
  if (folder.exists()) {
    listing.emplace();
    const QFileInfoList infos = folder.entryInfoList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    // From the last in name order to the first, so that among names equal but for case the first
    // stays, as the one-path lookup takes it.
    for (auto info = infos.crbegin(); info != infos.crend(); ++info) {
      // A link that leads nowhere is no file, as a look at its path would tell.
      if (!info->exists()) {
        continue;
      }
      const Entry entry{info->fileName(), info->isDir()};
      listing->exact.insert(entry.name, entry);
      listing->folded.insert(entry.name.toCaseFolded(), entry);
    }
  }
  return *listings_.insert(hostFolder, std::move(listing));
}

bool FolderListings::FileExists(const QString &windowsPath) {
  if (windowsPath.size() < 2 || windowsPath[1] != QLatin1Char(':')) {
    return false;
  }
  const auto drive = std::find_if(drives_.begin(), drives_.end(), [&](const DriveFolder &d) {
    return d.letter == windowsPath[0].toUpper();
  });
  const std::optional<QStringList> elements = ElementsBelowDrive(windowsPath.mid(2));
  if (drive == drives_.end() || !drive->ready || !elements || elements->isEmpty()) {
    return false;
  }
  QString host = drive->hostFolder;
  for (qsizetype i = 0; i < elements->size(); ++i) {
    const std::optional<Listing> &listing = ListingOf(host);
    if (!listing) {
      return false;
    }
    const QString &element = elements->at(i);
    auto entry = listing->exact.constFind(element);
    if (entry == listing->exact.constEnd()) {
      entry = listing->folded.constFind(element.toCaseFolded());
      if (entry == listing->folded.constEnd()) {
        return false;
      }
    }
    if (i == elements->size() - 1) {
      return !entry->folder;
    }
    if (!entry->folder) {
      return false;
    }
    host = host.endsWith(QLatin1Char('/')) ? host + entry->name
                                           : host + QLatin1Char('/') + entry->name;
  }
  return false;
}

} // namespace platform::host
