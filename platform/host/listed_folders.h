#pragma once
// What the folders tell of their entries during a run of many existence checks (the read of a
// long list): the answers are those of HostDrives::Locate, each element of a path matched as
// written, else ignoring case (the first such entry in name order), for far fewer looks at the
// disk. A path is looked at in one go, as written, from the deepest folder listed on its way; a
// folder is listed once its listing spares looks, and later paths through it are answered from
// that listing, as the folder stood when it was listed.

#include "platform/host/drives_file.h"

#include <QByteArray>
#include <QHashFunctions>
#include <QString>
#include <QStringView>

#include <cstddef>
#include <memory>
#include <unordered_map>
#include <vector>

namespace platform::host {

class ListedFolders {
public:
  enum class Kind {
    Missing,
    File, // anything but a folder
    Folder,
  };

  // The runs of one read keep at most this many folders open to look from, between them; a look
  // from any other names the whole path, so the read of a long list never leaves the program short
  // of descriptors.
  static constexpr std::size_t FoldersHeldOpen = 64;

  ListedFolders(std::vector<DriveFolder> drives, std::size_t heldOpen);
  ListedFolders(const ListedFolders &) = delete;
  ListedFolders &operator=(const ListedFolders &) = delete;

  // What is at the Windows path; links are followed.
  Kind KindOf(const QString &windowsPath);

private:
  struct Folder;
  struct Entry {
    explicit Entry(Kind of) : kind(of) {}
    // Missing for an entry listed that no path reaches: a link that leads nowhere, a name the
    // paths cannot spell. It still counts in the search ignoring case, as it does for Locate.
    Kind kind;
    bool askedAbout = false; // a path asked about one of its entries, before it was listed
    std::unique_ptr<Folder> listing;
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
  // By name as on the disk; an entry stays where it is while the map grows.
  using Entries = std::unordered_map<QString, Entry, ViewHash, ViewEqual>;
  using Named = Entries::value_type;
  struct Folder {
    ~Folder();
    QByteArray hostPath; // ends in "/"
    // False when the folder could not be listed: its entries are then the names asked about,
    // each as written, from a look at the disk.
    bool listed = false;
    Entries entries;
    // By name case-folded, made at the first name not found as written: a list whose paths are
    // written as on the disk never needs it.
    std::unordered_map<QString, Named *, ViewHash, ViewEqual> folded;
    bool foldedMade = false;
    int fd = -1; // open from the first look at the disk from it, while few are held
  };

  template <typename Elements> Kind KindIn(Named &driveFolder, const Elements &elements);
  // Whether the folder of the entry is worth listing for the path, whose element next is one of
  // its entries: when the path asks about that entry and an earlier path asked about one of its
  // entries too, or when the path goes on below that entry and an earlier path did so too. A
  // folder whose subfolders are each gone through once (one program in each) is not listed: its
  // listing would spare no look at the disk. A path that is not there as written lists the
  // folders on its way all the same, to match it ignoring case.
  template <typename Elements>
  bool WorthListing(Named &entry, const Elements &elements, qsizetype next);
  // The entry of the folder an element stands for; null when there is none.
  Named *Find(Folder &folder, QStringView element);
  // The kind of what is at the path made of the entry and the elements from the first on, as
  // written, from one look at the disk; Missing when it is not there so.
  template <typename Elements>
  Kind Look(Folder *holder, const Named &entry, const Elements &elements, qsizetype first);
  // The kind of what is at looked_, a path below the folder (a whole host path for none).
  Kind LookBelow(Folder *folder);
  // The folder of the entry that holder lists by name (a drive's folder: by its host path).
  static std::unique_ptr<Folder> List(const Folder *holder, const QString &name);

  std::vector<DriveFolder> drives_;
  // By drive, as entries with no folder to hold them: each named by its host folder.
  std::vector<Named> driveFolders_;
  // The subfolders paths went through, by hash with the entry they were reached from, in a fixed
  // number of slots. One pushed out of its slot costs a listing made later, two that share a
  // hash a listing made early, nothing else.
  std::vector<std::size_t> notes_;
  std::size_t heldOpen_; // at most this many
  std::size_t held_ = 0; // folders open to look from
  QString folded_;       // the element being looked up, case-folded
  QByteArray looked_;    // the path being looked at, as the disk spells it
};

} // namespace platform::host
