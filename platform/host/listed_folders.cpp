#include "platform/host/listed_folders.h"

#include "platform/host/path_translation.h"
#include "platform/windows_path.h"

#include <QFile>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <optional>
#include <utility>

namespace platform::host {

namespace {

// Far more than the subfolders a list's paths go through again and again.
constexpr std::size_t kNoteSlots = 4096;

// Appends the name as the disk spells it; plain ASCII, the common case, with no copy made.
void AppendEncoded(QByteArray &to, QStringView name) {
  const qsizetype at = to.size();
  to.resize(at + name.size());
  char *out = to.data() + at;
  for (const QChar c : name) {
    if (c.unicode() >= 0x80) {
      to.truncate(at);
      to.append(QFile::encodeName(name.toString()));
      return;
    }
    *out++ = static_cast<char>(c.unicode());
  }
}

// What a look at the path from the folder open as at tells; links are followed.
ListedFolders::Kind KindAt(int at, const char *path) {
  struct stat info {};
  if (::fstatat(at, path, &info, 0) != 0) {
    return ListedFolders::Kind::Missing;
  }
  return S_ISDIR(info.st_mode) ? ListedFolders::Kind::Folder : ListedFolders::Kind::File;
}

// The kind of a listed entry, from its type when that tells it without a look at the entry.
ListedFolders::Kind KindOfEntry(DIR *folder, const dirent &entry) {
  switch (entry.d_type) {
  case DT_DIR:
    return ListedFolders::Kind::Folder;
  case DT_REG:
  case DT_FIFO:
  case DT_SOCK:
  case DT_CHR:
  case DT_BLK:
    return ListedFolders::Kind::File;
  default: // a link, or a file system that does not tell
    return KindAt(::dirfd(folder), entry.d_name);
  }
}

// The name of an entry as the paths asked about spell it, and whether that spelling reaches the
// entry: a name that is no valid text on the disk comes back spelled otherwise.
std::pair<QString, bool> NameOf(const char *bytes) {
  const auto size = static_cast<qsizetype>(std::strlen(bytes));
  if (std::all_of(bytes, bytes + size,
                  [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
    return {QString::fromLatin1(bytes, size), true};
  }
  QString name = QFile::decodeName(QByteArray::fromRawData(bytes, size));
  const bool reaches = QFile::encodeName(name) == QByteArrayView(bytes, size);
  return {std::move(name), reaches};
}

} // namespace

ListedFolders::Folder::~Folder() {
  if (fd >= 0) {
    ::close(fd);
  }
}

ListedFolders::ListedFolders(std::vector<DriveFolder> drives, std::size_t heldOpen)
    : drives_(std::move(drives)), notes_(kNoteSlots), heldOpen_(heldOpen) {
  driveFolders_.reserve(drives_.size());
  for (const DriveFolder &drive : drives_) {
    driveFolders_.emplace_back(drive.hostFolder, Entry(Kind::Folder));
  }
}

ListedFolders::Kind ListedFolders::KindOf(const QString &windowsPath) {
  const DriveFolder *drive = ReadyDriveOf(drives_, windowsPath);
  if (!drive) {
    return Kind::Missing;
  }
  Named &driveFolder = driveFolders_[static_cast<std::size_t>(drive - drives_.data())];
  const QStringView rest = QStringView(windowsPath).sliced(2);
  QVarLengthArray<QStringView, 16> elements;
  if (PlainElements(rest, elements)) {
    return KindIn(driveFolder, elements);
  }
  const std::optional<QStringList> resolved = ElementsBelowDrive(rest.toString());
  return resolved ? KindIn(driveFolder, *resolved) : Kind::Missing;
}

template <typename Elements>
ListedFolders::Kind ListedFolders::KindIn(Named &driveFolder, const Elements &elements) {
  Folder *holder = nullptr; // the folder whose listing holds the entry reached
  Named *reached = &driveFolder;
  for (qsizetype i = 0; i < elements.size(); ++i) {
    Entry &entry = reached->second;
    if (entry.kind != Kind::Folder) {
      return Kind::Missing;
    }
    if (!entry.listing) {
      if (!WorthListing(*reached, elements, i)) {
        const Kind looked = Look(holder, *reached, elements, i);
        if (looked != Kind::Missing) {
          return looked;
        }
      }
      entry.listing = List(holder, reached->first);
    }
    holder = entry.listing.get();
    reached = Find(*holder, elements[i]);
    if (!reached) {
      return Kind::Missing;
    }
  }
  return reached->second.kind;
}

template <typename Elements>
bool ListedFolders::WorthListing(Named &entry, const Elements &elements, qsizetype next) {
  if (next + 1 == elements.size()) {
    return std::exchange(entry.second.askedAbout, true);
  }
  const std::size_t note = qHash(elements[next], reinterpret_cast<std::size_t>(&entry)) | 1;
  return std::exchange(notes_[note % notes_.size()], note) == note;
}

ListedFolders::Kind ListedFolders::LookBelow(Folder *folder) {
  if (folder == nullptr) {
    return KindAt(AT_FDCWD, looked_.constData());
  }
  if (folder->fd < 0 && held_ < heldOpen_) {
    folder->fd = ::open(folder->hostPath.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    held_ += folder->fd >= 0 ? 1 : 0;
  }
  if (folder->fd < 0) {
    looked_.prepend(folder->hostPath);
    return KindAt(AT_FDCWD, looked_.constData());
  }
  return KindAt(folder->fd, looked_.constData());
}

template <typename Elements>
ListedFolders::Kind ListedFolders::Look(Folder *holder, const Named &entry,
                                        const Elements &elements, qsizetype first) {
  looked_.resize(0);
  AppendEncoded(looked_, entry.first);
  for (qsizetype i = first; i < elements.size(); ++i) {
    looked_.append('/');
    AppendEncoded(looked_, elements[i]);
  }
  // A drive's folder is named by its whole host path.
  return LookBelow(holder);
}

ListedFolders::Named *ListedFolders::Find(Folder &folder, QStringView element) {
  const auto exact = folder.entries.find(element);
  if (exact != folder.entries.end() && exact->second.kind != Kind::Missing) {
    return &*exact;
  }
  if (!folder.listed) {
    // Locate takes a name as written where it sees no entries to match it against.
    if (exact != folder.entries.end()) {
      return &*exact;
    }
    looked_.resize(0);
    AppendEncoded(looked_, element);
    const Kind kind = LookBelow(&folder);
    return &*folder.entries.emplace(element.toString(), Entry(kind)).first;
  }
  if (!folder.foldedMade) {
    // Among names equal but for case the first in name order stands for them, as Locate takes it.
    for (Named &named : folder.entries) {
      const auto [at, added] = folder.folded.try_emplace(named.first.toCaseFolded(), &named);
      if (!added && named.first < at->second->first) {
        at->second = &named;
      }
    }
    folder.foldedMade = true;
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
  const auto folded = folder.folded.find(QStringView(folded_));
  return folded == folder.folded.end() ? nullptr : folded->second;
}

std::unique_ptr<ListedFolders::Folder> ListedFolders::List(const Folder *holder,
                                                           const QString &name) {
  auto folder = std::make_unique<Folder>();
  const QByteArray encoded = QFile::encodeName(name);
  folder->hostPath = holder ? holder->hostPath + encoded : encoded;
  if (!folder->hostPath.endsWith('/')) {
    folder->hostPath += '/';
  }
  // A folder that may be read but not passed through lists names no path can reach.
  if (::access(folder->hostPath.constData(), X_OK) != 0) {
    return folder;
  }
  DIR *listing = ::opendir(folder->hostPath.constData());
  if (listing == nullptr) {
    return folder;
  }
  folder->listed = true;
  while (const dirent *entry = ::readdir(listing)) {
    if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0) {
      continue;
    }
    auto [entryName, reaches] = NameOf(entry->d_name);
    const Kind kind = reaches ? KindOfEntry(listing, *entry) : Kind::Missing;
    // Two names the paths spell alike stand for the one they reach.
    const auto [at, added] = folder->entries.try_emplace(std::move(entryName), Entry(kind));
    if (!added && at->second.kind == Kind::Missing) {
      at->second.kind = kind;
    }
  }
  ::closedir(listing);
  return folder;
}

} // namespace platform::host
