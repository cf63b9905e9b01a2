#include "platform/host/host_drives.h"

#include "platform/host/mount_table.h"
#include "platform/host/path_translation.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace platform::host {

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

HostDrives::HostDrives(DriveSources sources) : sources_(std::move(sources)) {}

void HostDrives::CreatePrefixOnFirstUse() const {
  const QString drivesFile = sources_.prefix + QStringLiteral("/drives");
  if (QFileInfo::exists(drivesFile)) {
    return;
  }
  QDir().mkpath(sources_.prefix + QStringLiteral("/drive_c/Windows"));
  QSaveFile file(drivesFile);
  if (file.open(QIODevice::WriteOnly)) {
    file.write(DefaultDrivesFile(sources_.prefix).toUtf8());
    file.commit();
  }
}

namespace {

// The mounted volumes by mount point; a later mount on the same point covers an earlier one.
std::map<QString, Mount> VolumeMounts(const QString &mountInfo) {
  std::map<QString, Mount> mounts;
  for (Mount &mount : ReadMounts(mountInfo)) {
    if (IsVolumeMountPoint(mount.mountPoint)) {
      const QString point = QDir::cleanPath(mount.mountPoint);
      mounts[point] = std::move(mount);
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

std::vector<DriveFolder> HostDrives::FileDrives() const {
  CreatePrefixOnFirstUse();
  QFile file(sources_.prefix + QStringLiteral("/drives"));
  std::vector<DriveFolder> drives;
  if (file.open(QIODevice::ReadOnly)) {
    drives = ParseDrivesFile(QString::fromUtf8(file.readAll()));
  }
  for (DriveFolder &drive : drives) {
    drive.ready = QFileInfo(drive.hostFolder).isDir();
  }
  return drives;
}

void HostDrives::UpdateVolumes(const std::vector<DriveFolder> &fileDrives) const {
  const std::map<QString, Mount> mounts = VolumeMounts(sources_.mountInfo);
  // Volumes seen before keep their letter unless the file has taken it or their folder since.
  for (auto known = volumes_.begin(); known != volumes_.end();) {
    if (HasFolder(fileDrives, known->first) || HasLetter(fileDrives, known->second.letter)) {
      known = volumes_.erase(known);
      continue;
    }
    const auto mounted = mounts.find(known->first);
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
    for (char16_t letter = u'D'; letter <= u'Z'; ++letter) {
      if (!letterTaken(QChar(letter))) {
        volumes_[point] = {QChar(letter), DriveTypeOfMount(mount, sources_.sysfsRoot), point, true};
        break;
      }
    }
  }
}

std::vector<DriveFolder> HostDrives::Table() const {
  std::vector<DriveFolder> table = FileDrives();
  UpdateVolumes(table);
  for (const auto &known : volumes_) {
    table.push_back(known.second);
  }
  return table;
}

std::optional<QString> HostDrives::ToHost(const QString &windowsPath) const {
  return WindowsToHost(Table(), windowsPath);
}

std::optional<QString> HostDrives::ToWindows(const QString &hostPath) const {
  return HostToWindows(Table(), hostPath);
}

std::vector<Drive> HostDrives::List() const {
  std::vector<DriveFolder> table = Table();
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
