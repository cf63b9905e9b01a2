#pragma once
// Whether files are there, for many Windows paths at once: each host folder on the way is listed
// once and every later path through it is answered from that listing, so checking every line of
// a long list costs no look at the disk per line. Answers as HostDrives::Locate would give them:
// each element matched exactly, else ignoring case (the first such entry in name order).

#include "platform/host/drives_file.h"

#include <QHash>
#include <QString>
#include <QStringView>

#include <memory>
#include <unordered_map>
#include <vector>

namespace platform::host {

class FolderListings {
public:
  explicit FolderListings(std::vector<DriveFolder> drives);
  ~FolderListings();

  // True when a file (anything but a folder) is there.
  bool FileExists(const QString &windowsPath);

private:
  struct Listing;
  struct Entry {
    QString name;
    bool folder = false;
    // A folder's own listing, made the first time a path goes through it: a walk down a path
    // finds each folder's listing from its parent's entry, with no host path to build or hash.
    std::unique_ptr<Listing> below;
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
  using Names = std::unordered_map<QString, std::size_t, ViewHash, ViewEqual>; // -> entry
  struct Listing {
    QString hostFolder;
    bool listed = false; // false when the folder cannot be listed: nothing is found in it
    std::vector<Entry> entries;
    Names exact;
    Names folded; // by the name case-folded: the first in name order
  };
  static std::unique_ptr<Listing> List(QString hostFolder);
  Listing &Below(const Listing &parent, Entry &folder);
  Entry *Find(Listing &listing, QStringView element);
  template <typename Elements> bool FileExistsIn(Listing &root, const Elements &elements);

  std::vector<DriveFolder> drives_;
  std::vector<std::unique_ptr<Listing>> roots_; // by drive, listed on first use
  QString folded_;                              // the element being looked up, case-folded
};

} // namespace platform::host
