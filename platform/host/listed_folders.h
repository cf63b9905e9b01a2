#pragma once
// What the folders tell of their entries during a run of many existence checks (a list read): a
// folder asked about a second time is listed once, and later names in it are answered from that
// listing, as the folder stood when it was listed. A folder whose subfolders are asked about
// again and again is opened once, and a path in one of them is looked at from there, without
// walking the whole path again.

#include <QHashFunctions>
#include <QString>
#include <QStringView>

#include <unordered_map>
#include <unordered_set>

namespace platform::host {

class ListedFolders {
public:
  enum class Kind {
    Unknown, // not told: the caller looks at the disk as it would alone
    File,    // there, and not a folder
    Folder,
  };

  ListedFolders() = default;
  ~ListedFolders();
  ListedFolders(const ListedFolders &) = delete;
  ListedFolders &operator=(const ListedFolders &) = delete;

  // What the folders tell of the path. Only a name that is there as it is written is told; one
  // that is not is Unknown, as it may be there in another case.
  Kind KindOf(QStringView hostPath);

private:
  struct ViewHash {
    using is_transparent = void;
    std::size_t operator()(QStringView text) const { return qHash(text); }
  };
  struct ViewEqual {
    using is_transparent = void;
    bool operator()(QStringView a, QStringView b) const { return a == b; }
  };
  using Entries = std::unordered_map<QString, Kind, ViewHash, ViewEqual>;
  struct Folder {
    int askedBelow = 0; // names asked about in its subfolders, each asked about once
    bool listed = false;
    Entries entries;
    int fd = -1; // open once its subfolders were asked about twice
  };

  Folder &FolderAt(QStringView hostFolder);
  // The kind of the entry at the path below the folder, from a look at the disk.
  static Kind LookBelow(Folder &folder, const QString &hostFolder, QStringView below);
  // The entries of a folder whose names and kinds its listing tells; none when it cannot be
  // listed or its entries could not be reached by their paths.
  static Entries List(const QString &hostFolder);

  std::unordered_map<QString, Folder, ViewHash, ViewEqual> folders_; // asked about again
  std::unordered_set<std::size_t> askedOnce_; // the folders asked about, by their hash
};

} // namespace platform::host
