#pragma once
// Whether files are there, for many Windows paths at once: each host folder on the way is listed
// once and every later path through it is answered from that listing, so checking every line of
// a long list costs no look at the disk per line. Answers as HostDrives::Locate would give them:
// each element matched exactly, else ignoring case (the first such entry in name order).

#include "platform/host/drives_file.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace platform::host {

class FolderListings {
public:
  explicit FolderListings(std::vector<DriveFolder> drives);

  // True when a file (anything but a folder) is there.
  bool FileExists(const QString &windowsPath);

private:
  struct Entry {
    QString name;
    bool folder = false;
  };
  struct Listing {
    QHash<QString, Entry> exact;
    QHash<QString, Entry> folded; // by the name case-folded: the first in name order
  };
  // The entries of a host folder; nullopt when it cannot be listed.
  const std::optional<Listing> &ListingOf(const QString &hostFolder);

  std::vector<DriveFolder> drives_;
  QHash<QString, std::optional<Listing>> listings_;
};

} // namespace platform::host
