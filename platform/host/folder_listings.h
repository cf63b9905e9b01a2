#pragma once
// Whether files are there, for many Windows paths at once: each host folder on the way is listed
// once and every later path through it is answered from that listing, so checking every line of
// a long list costs no look at the disk per line. Answers as HostDrives::Locate would give them:
// each element matched exactly, else ignoring case (the first such entry in name order).

#include "platform/host/drives_file.h"

#include <QHash>
#include <QString>
#include <QStringView>

#include <optional>
#include <unordered_map>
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
  // Looked up by views into the paths asked for, so no name is copied to be looked up.
  struct ViewHash {
    using is_transparent = void;
    std::size_t operator()(QStringView name) const { return qHash(name); }
  };
  struct ViewEqual {
    using is_transparent = void;
    bool operator()(QStringView a, QStringView b) const { return a == b; }
  };
  using Names = std::unordered_map<QString, Entry, ViewHash, ViewEqual>;
  struct Listing {
    Names exact;
    Names folded; // by the name case-folded: the first in name order
  };
  // The entries of a host folder; null when it cannot be listed.
  const Listing *ListingOf(const QString &hostFolder);
  const Entry *Find(const Listing &listing, QStringView element);

  std::vector<DriveFolder> drives_;
  QHash<QString, std::optional<Listing>> listings_;
  QString folded_; // the element being looked up, case-folded
};

} // namespace platform::host
