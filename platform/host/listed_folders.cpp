#include "platform/host/listed_folders.h"

#include <QFile>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <utility>

namespace platform::host {

namespace {

// The kind an entry's type tells without a look at the entry; a symbolic link is Unknown, as the
// check follows it.
ListedFolders::Kind KindOfType(unsigned char type) {
  switch (type) {
  case DT_DIR:
    return ListedFolders::Kind::Folder;
  case DT_REG:
  case DT_FIFO:
  case DT_SOCK:
  case DT_CHR:
  case DT_BLK:
    return ListedFolders::Kind::File;
  default:
    return ListedFolders::Kind::Unknown;
  }
}

// The name as the paths asked about spell it; null when no path could name the entry exactly.
QString NameOf(const char *bytes) {
  const auto size = static_cast<qsizetype>(std::strlen(bytes));
  if (std::all_of(bytes, bytes + size,
                  [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
    return QString::fromLatin1(bytes, size);
  }
  const QString name = QFile::decodeName(QByteArray::fromRawData(bytes, size));
  return QFile::encodeName(name) == QByteArrayView(bytes, size) ? name : QString();
}

// The folder part and the last name of a path; an empty name when it has none.
std::pair<QStringView, QStringView> Split(QStringView path) {
  const qsizetype slash = path.lastIndexOf(u'/');
  if (slash < 0) {
    return {};
  }
  return {slash == 0 ? path.first(1) : path.first(slash), path.sliced(slash + 1)};
}

} // namespace

ListedFolders::~ListedFolders() {
  for (auto &[path, folder] : folders_) {
    if (folder.fd >= 0) {
      ::close(folder.fd);
    }
  }
}

ListedFolders::Folder &ListedFolders::FolderAt(QStringView hostFolder) {
  const auto found = folders_.find(hostFolder);
  return found != folders_.end() ? found->second
                                 : folders_.emplace(hostFolder.toString(), Folder()).first->second;
}

ListedFolders::Kind ListedFolders::KindOf(QStringView hostPath) {
  const auto [folderPath, name] = Split(hostPath);
  if (name.isEmpty()) {
    return Kind::Unknown;
  }
  const auto found = folders_.find(folderPath);
  if (found != folders_.end()) {
    Folder &folder = found->second;
    if (!folder.listed) {
      folder.entries = List(found->first);
      folder.listed = true;
    }
    const auto entry = folder.entries.find(name);
    return entry == folder.entries.end() ? Kind::Unknown : entry->second;
  }
  // A folder asked about for the first time is only noted: most are never asked about again. Two
  // that share a note cost one needless listing, nothing else.
  if (!askedOnce_.insert(qHash(folderPath)).second) {
    folders_.emplace(folderPath.toString(), Folder());
    return KindOf(hostPath);
  }
  // A look from the folder above, when that is open.
  const auto [abovePath, subfolder] = Split(folderPath);
  if (subfolder.isEmpty()) {
    return Kind::Unknown;
  }
  Folder &above = FolderAt(abovePath);
  if (++above.askedBelow < 2) {
    return Kind::Unknown;
  }
  return LookBelow(above, folders_.find(abovePath)->first,
                   hostPath.sliced(abovePath.size() + (abovePath.size() == 1 ? 0 : 1)));
}

ListedFolders::Kind ListedFolders::LookBelow(Folder &folder, const QString &hostFolder,
                                             QStringView below) {
  if (folder.fd < 0) {
    folder.fd = ::open(QFile::encodeName(hostFolder).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (folder.fd < 0) {
      return Kind::Unknown;
    }
  }
  struct stat info {};
  if (::fstatat(folder.fd, QFile::encodeName(below.toString()).constData(), &info, 0) != 0) {
    return Kind::Unknown;
  }
  return S_ISDIR(info.st_mode) ? Kind::Folder : Kind::File;
}

ListedFolders::Entries ListedFolders::List(const QString &hostFolder) {
  Entries entries;
  const QByteArray path = QFile::encodeName(hostFolder);
  // A folder that may be read but not passed through lists names no path can reach.
  if (::access(path.constData(), X_OK) != 0) {
    return entries;
  }
  DIR *folder = ::opendir(path.constData());
  if (folder == nullptr) {
    return entries;
  }
  while (const dirent *entry = ::readdir(folder)) {
    const Kind kind = KindOfType(entry->d_type);
    if (kind == Kind::Unknown || std::strcmp(entry->d_name, ".") == 0 ||
        std::strcmp(entry->d_name, "..") == 0) {
      continue;
    }
    QString name = NameOf(entry->d_name);
    if (!name.isEmpty()) {
      entries.emplace(std::move(name), kind);
    }
  }
  ::closedir(folder);
  return entries;
}

} // namespace platform::host
