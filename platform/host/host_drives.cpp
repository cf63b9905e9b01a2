/*
 * Builds the drive table from the prefix's drives file and the mounted volumes, and translates
 * paths between Windows and host form through it. Refresh is the shared step: at most once per
 * lookAgainAfter it restamps the drives file and the mount table. Only when either changed does it
 * run UpdateVolumes and rebuild known_. Table copies known_ and asks again whether each file
 * drive's folder is there. Locate, ToHost, ToWindows and List all work from known_ or Table.
 */
#include "platform/host/host_drives.h"

#include "platform/host/own_files.h"
#include "platform/host/path_translation.h"

#include <QDir>
#include <QSaveFile>

namespace platform::host {

// The first non-empty source wins. The result is made absolute against the working folder and
// cleaned, so that "a/../b" becomes "<cwd>/b".
DriveSources DriveSources::FromEnvironment() {
  DriveSources sources;
  const QString prefix = qEnvironmentVariable("PEXOLAR_PREFIX");
  const QString dataHome = qEnvironmentVariable("XDG_DATA_HOME");
  if (!prefix.isEmpty()) {
    sources.prefix = prefix;
  } else if (!dataHome.isEmpty()) {
    sources.prefix = dataHome + QStringLiteral("/pexolar");
  } else {
    sources.prefix = QDir::homePath() + QStringLiteral("/.local/share/pexolar");
  }
  sources.prefix = QDir::cleanPath(QDir(sources.prefix).absolutePath());
  return sources;
}

HostDrives::HostDrives(DriveSources sources)
    : sources_(std::move(sources)), mounts_(sources_.mountInfo) {}

QString HostDrives::TableFile() const { return sources_.prefix + QStringLiteral("/drives"); }

void HostDrives::CreatePrefix() const {
  const QString drivesFile = TableFile();
  // mkpath also makes the prefix and drive_c on the way.
  QDir().mkpath(sources_.prefix + QStringLiteral("/drive_c/Windows"));
  // QSaveFile writes to a temporary file and renames it only on commit, so a failed write never
  // leaves a half-written drives file. If the open fails, nothing is written at all.
  QSaveFile file(drivesFile);
  if (file.open(QIODevice::WriteOnly)) {
    file.write(DefaultDrivesFile(sources_.prefix).toUtf8());
    file.commit();
  }
}

namespace {

// The mounted volumes by mount point; a later mount on the same point covers an earlier one.
std::map<QString, Mount> VolumeMounts(const std::vector<Mount> &table) {
  std::map<QString, Mount> mounts;
  for (const Mount &mount : table) {
    if (IsVolumeMountPoint(mount.mountPoint)) {
      // Keyed by the cleaned mount point, so a later entry for the same point overwrites the
      // earlier one.
      mounts[QDir::cleanPath(mount.mountPoint)] = mount;
    }
  }
  return mounts;
}

bool HasLetter(const std::vector<DriveFolder> &drives, QChar letter) {
  return std::any_of(drives.begin(), drives.end(),
                     [&](const DriveFolder &drive) { return drive.letter == letter; });
}

bool HasFolder(const std::vector<DriveFolder> &drives, const QString &folder) {
  return std::any_of(drives.begin(), drives.end(),
                     [&](const DriveFolder &drive) { return drive.hostFolder == folder; });
}

} // namespace

bool HostDrives::RefreshFileDrives() const {
  const QString path = TableFile();
  FileStamp stamp = StampOf(path);
  if (!stamp.exists) {
    // Only a missing file makes the prefix. If that fails, the new stamp still says missing, and
    // the read below gives an empty table.
    CreatePrefix();
    stamp = StampOf(path);
  }
  // An unchanged stamp (same inode, size and times) skips the read.
  if (drivesFileRead_ && stamp == drivesFileStamp_) {
    return false;
  }
  // Anything but a regular file there (a FIFO would hold the start) is a table of no drives,
  // which the program names when it finds itself on none.
  const RegularFileRead read = ReadRegularFile(path, Owners::Anyone);
  fileDrives_ =
      read.content ? ParseDrivesFile(QString::fromUtf8(*read.content)) : std::vector<DriveFolder>();
  drivesFileStamp_ = stamp;
  drivesFileRead_ = true;
  return true;
}

void HostDrives::UpdateVolumes() const {
  const std::vector<DriveFolder> &fileDrives = fileDrives_;
  const std::map<QString, Mount> mounts = VolumeMounts(mounts_.Mounts());
  // Volumes seen before keep their letter unless the file has taken it or their folder since.
  for (auto known = volumes_.begin(); known != volumes_.end();) {
    // The file now claims this volume's folder or letter, so the volume is forgotten. If it is
    // still mounted it is treated as new below and may get another letter.
    if (HasFolder(fileDrives, known->first) || HasLetter(fileDrives, known->second.letter)) {
      known = volumes_.erase(known);
      continue;
    }
    const auto mounted = mounts.find(known->first);
    // An unmounted volume keeps its letter and entry but is marked not ready. Its type is
    // refreshed only while it is mounted.
    known->second.ready = mounted != mounts.end();
    if (known->second.ready) {
      known->second.type = DriveTypeOfMount(mounted->second, sources_.sysfsRoot);
    }
    ++known;
  }
  const auto letterTaken = [&](QChar letter) {
    return HasLetter(fileDrives, letter) ||
           std::any_of(volumes_.begin(), volumes_.end(),
                       [&](const auto &known) { return known.second.letter == letter; });
  };
  for (const auto &[point, mount] : mounts) {
    if (HasFolder(fileDrives, point) || volumes_.count(point)) {
      continue;
    }
    // The first letter from D to Z that neither the file nor a known volume holds. For example,
    // with C and Z in the file and a volume at D, the next volume gets E. When all are taken, the
    // volume gets no drive.
    for (char16_t letter = u'D'; letter <= u'Z'; ++letter) {
      if (!letterTaken(QChar(letter))) {
        volumes_[point] = {QChar(letter), DriveTypeOfMount(mount, sources_.sysfsRoot), point, true};
        break;
      }
    }
  }
}

bool HostDrives::LookForChanges() const {
  // Both refreshes run before the results are combined, so a change to the file never skips the
  // mount table's refresh.
  const bool fileChanged = RefreshFileDrives();
  const bool mountsChanged = mounts_.Refresh();
  return fileChanged || mountsChanged;
}

void HostDrives::Refresh() const {
  const auto now = std::chrono::steady_clock::now();
  // The first call always looks, because lookedAt_ starts empty.
  if (lookedAt_ && now - *lookedAt_ < sources_.lookAgainAfter) {
    return;
  }
  lookedAt_ = now;
  if (!LookForChanges()) {
    return;
  }
  UpdateVolumes();
  // File drives first, in file order, then volumes in mount-point order. Table relies on this
  // order to find the file drives.
  known_ = fileDrives_;
  for (const auto &volume : volumes_) {
    known_.push_back(volume.second);
  }
}

std::vector<DriveFolder> HostDrives::Table() const {
  Refresh();
  std::vector<DriveFolder> table = known_;
  for (std::size_t i = 0; i < fileDrives_.size(); ++i) {
    // Only the first fileDrives_.size() entries are file drives, and their readiness is a fresh
    // stat of their folder on every call. Volumes keep the readiness UpdateVolumes gave them.
    table[i].ready = StampOf(table[i].hostFolder).folder;
  }
  return table;
}

QString HostDrives::DrivePath(const QString &path) const {
  if (!path.startsWith(QLatin1Char('/'))) {
    return path;
  }
  return ToWindows(path).value_or(QString());
}

std::optional<HostEntry> HostDrives::Locate(const QString &path) const {
  const QString windowsPath = DrivePath(path);
  Refresh();
  // A path that is there proves its drive's folder is there: only a miss asks for the folder.
  std::optional<HostEntry> entry = LocateOnHost(known_, windowsPath);
  // A miss with no entry at all is returned as is; only an entry whose stamp says missing is
  // looked up again against the fresh table.
  if (entry && !entry->stamp.exists) {
    entry = LocateOnHost(Table(), windowsPath);
  }
  return entry;
}

std::optional<QString> HostDrives::ToHost(const QString &windowsPath) const {
  const std::optional<HostEntry> entry = Locate(windowsPath);
  return entry ? std::optional<QString>(entry->path) : std::nullopt;
}

std::optional<QString> HostDrives::ToWindows(const QString &hostPath) const {
  return HostToWindows(Table(), hostPath);
}

std::vector<Drive> HostDrives::List() const {
  std::vector<DriveFolder> table = Table();
  // Sorted by letter, so "C:" comes before "D:" whatever the table order.
  std::sort(table.begin(), table.end(),
            [](const DriveFolder &a, const DriveFolder &b) { return a.letter < b.letter; });
  std::vector<Drive> list;
  for (const DriveFolder &folder : table) {
    Drive drive;
    drive.DriveLetter = folder.letter;
    drive.DriveType = folder.type;
    drive.Path = QString(folder.letter) + QLatin1Char(':');
    drive.IsReady = folder.ready;
    list.push_back(drive);
  }
  return list;
}

} // namespace platform::host
