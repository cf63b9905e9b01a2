// The host's drive table: the prefix on first use, the drives file, and mounted volumes typed
// from a mount table and a sysfs of our own.

#include "platform/host/host_drives.h"
#include "platform/host/host_file_system.h"
#include "temp_drives.h"

#include <QFile>
#include <QThread>

#include <gtest/gtest.h>

namespace {

using platform::host::HostDrives;

// A mountinfo line: mount point and source as the kernel writes them (blanks as \040).
QByteArray MountLine(int id, const char *device, const char *point, const char *type,
                     const char *source) {
  // The fields follow the mountinfo layout: id, parent id, major:minor device, root, mount point,
  // options, one optional field, "-", file system type, source and super options.
  return QByteArray::number(id) + " 1 " + device + " / " + point + " rw,relatime shared:1 - " +
         type + " " + source + " rw\n";
}

class VolumeDrives : public testing::Test {
protected:
  void SetUp() override {
    temp.MakeFolder(QStringLiteral("c"));
    // E's folder is never made, so E is not ready. M names /mnt/named, which is also mounted
    // below, so the mount must not get a second letter.
    temp.DrivesFile(QStringLiteral("c: fixed %1/c\n"
                                   "e: removable %1/not-plugged\n"
                                   "m: fixed /mnt/named\n"
                                   "z: fixed /\n"));
    // Only mounts below /media, /mnt and /run/media get letters in the expected table. "/",
    // "/home" and "/mntx/foo" get none, so the prefix must end at a slash.
    Mounts({MountLine(20, "8:1", "/", "ext4", "/dev/sda1"),
            MountLine(21, "0:30", "/home", "ext4", "/dev/sda4"),
            MountLine(22, "11:0", "/media/u/CDROM", "iso9660", "/dev/sr0"),
            MountLine(23, "0:40", "/mnt/share", "nfs4", "server:/export"),
            MountLine(24, "0:41", "/mnt/ram", "tmpfs", "tmpfs"),
            MountLine(25, "8:17", "/mnt/stick", "vfat", "/dev/sdb1"),
            MountLine(26, "8:2", "/mnt/disk", "ext4", "/dev/sda2"),
            MountLine(27, "0:50", "/mnt/overlay", "overlay", "overlay"),
            MountLine(28, "8:33", "/media/u/My\\040Stick", "vfat", "/dev/sdc1"),
            MountLine(29, "8:3", "/mnt/named", "ext4", "/dev/sda3"),
            MountLine(30, "0:51", "/mntx/foo", "ext4", "/dev/sda5"),
            MountLine(31, "254:0", "/mnt/crypt", "ext4", "/dev/mapper/crypt"),
            MountLine(32, "0:52", "/run/media/u/phone", "fuse.sshfs", "u@phone:")});
    // sdb is flagged removable. sda and sdc are not, yet sdc1 mounted under /media still comes out
    // Removable.
    Disk(QStringLiteral("pci/block/sdb"), QStringLiteral("sdb1"), "1\n");
    Disk(QStringLiteral("pci/block/sda"), QStringLiteral("sda2"), "0\n");
    Disk(QStringLiteral("pci/block/sdc"), QStringLiteral("sdc1"), "0\n");
    // A mapped device is found by its numbers only.
    temp.Write(QStringLiteral("sys/devices/virtual/block/dm-0/removable"), "1\n");
    temp.MakeFolder(QStringLiteral("sys/dev/block"));
    // dm-0 is reachable only through its 254:0 number link, not through class/block.
    ASSERT_TRUE(QFile::link(temp.Host(QStringLiteral("sys/devices/virtual/block/dm-0")),
                            temp.Host(QStringLiteral("sys/dev/block/254:0"))));
  }

  void Mounts(const QList<QByteArray> &lines) {
    temp.Write(QStringLiteral("mountinfo"), lines.join());
  }

  // A disk with its removable flag and one partition, linked from class/block as sysfs does.
  void Disk(const QString &disk, const QString &partition, const QByteArray &removable) {
    // The partition folder sits inside the disk's folder, so the removable flag is found one level
    // above the partition that class/block links to.
    const QString diskFolder = QStringLiteral("sys/devices/") + disk;
    temp.Write(diskFolder + QStringLiteral("/removable"), removable);
    temp.MakeFolder(diskFolder + QLatin1Char('/') + partition);
    temp.MakeFolder(QStringLiteral("sys/class/block"));
    ASSERT_TRUE(QFile::link(temp.Host(diskFolder + QLatin1Char('/') + partition),
                            temp.Host(QStringLiteral("sys/class/block/") + partition)));
  }

  // Drives are keyed by letter, so the comparison below does not depend on the order List returns.
  std::map<QString, platform::Drive> ByLetter(const HostDrives &drives) {
    std::map<QString, platform::Drive> table;
    for (const platform::Drive &drive : drives.List()) {
      table[drive.DriveLetter] = drive;
    }
    return table;
  }

  TempDrives temp;
};

TEST_F(VolumeDrives, GetFreeLettersInMountOrderTypedFromTheMountTable) {
  const HostDrives drives(temp.sources);
  struct Expected {
    const char *letter;
    int type;
    bool ready;
    const char *hostFolder; // nullptr for the file's own drives
  };
  // Free letters follow the sorted mount points, D through N, skipping E and M, which the drives
  // file takes. iso9660 gives CdRom, nfs4 and fuse.sshfs give Network, tmpfs gives RamDisk, and
  // overlay gives Unknown.
  const Expected expected[] = {
      {"C", platform::Fixed, true, nullptr},
      {"D", platform::CdRom, true, "/media/u/CDROM"},
      {"E", platform::Removable, false, nullptr},
      {"F", platform::Removable, true, "/media/u/My Stick"}, // under /media
      {"G", platform::Removable, true, "/mnt/crypt"},        // by its device numbers
      {"H", platform::Fixed, true, "/mnt/disk"},
      {"I", platform::Unknown, true, "/mnt/overlay"},
      {"J", platform::RamDisk, true, "/mnt/ram"},
      {"K", platform::Network, true, "/mnt/share"},
      {"L", platform::Removable, true, "/mnt/stick"},
      {"M", platform::Fixed, false, nullptr}, // named by the file, so no second letter
      {"N", platform::Network, true, "/run/media/u/phone"},
      {"Z", platform::Fixed, true, nullptr},
  };
  std::map<QString, platform::Drive> table = ByLetter(drives);
  ASSERT_EQ(table.size(), std::size(expected));
  for (const Expected &drive : expected) {
    SCOPED_TRACE(drive.letter);
    const platform::Drive &got = table[QLatin1String(drive.letter)];
    EXPECT_EQ(got.DriveType, drive.type);
    EXPECT_EQ(got.IsReady, drive.ready);
    EXPECT_EQ(got.Path, QLatin1String(drive.letter) + QLatin1Char(':'));
    // The mount point's \040 comes back as a space in the host folder.
    if (drive.hostFolder) {
      EXPECT_EQ(drives.ToHost(QLatin1String(drive.letter) + QStringLiteral(":\\")),
                QString::fromUtf8(drive.hostFolder));
    }
  }
}

TEST_F(VolumeDrives, PathOnARemovableVolumeHasItsLetterBothWays) {
  const HostDrives drives(temp.sources);
  platform::host::HostFileSystem fs(drives);
  const QString host = QStringLiteral("/mnt/stick/Apps/Pexolar");
  const std::optional<QString> windows = drives.ToWindows(host);
  ASSERT_EQ(windows, QStringLiteral("L:\\Apps\\Pexolar"));
  EXPECT_EQ(drives.ToHost(*windows), host);
  const platform::Drive drive = fs.GetDrive(platform::FileSystem::GetDriveName(*windows));
  EXPECT_EQ(drive.DriveType, platform::Removable);
  EXPECT_EQ(drive.DriveLetter, QStringLiteral("L"));
}

// The same HostDrives object is reused, so letters given at its first look stay fixed.
TEST_F(VolumeDrives, KeepTheirLettersWhileOthersComeAndGo) {
  const HostDrives drives(temp.sources);
  ASSERT_EQ(drives.ToWindows(QStringLiteral("/mnt/stick")), QStringLiteral("L:\\"));
  // The CD is taken out and a volume that sorts first arrives.
  Mounts({MountLine(25, "8:17", "/mnt/stick", "vfat", "/dev/sdb1"),
          MountLine(40, "8:49", "/media/a-new", "vfat", "/dev/sdd1")});
  std::map<QString, platform::Drive> table = ByLetter(drives);
  EXPECT_EQ(drives.ToWindows(QStringLiteral("/mnt/stick")), QStringLiteral("L:\\"));
  EXPECT_FALSE(table[QStringLiteral("D")].IsReady);
  EXPECT_EQ(table[QStringLiteral("D")].DriveType, platform::CdRom);
  EXPECT_EQ(drives.ToWindows(QStringLiteral("/media/a-new/x")), QStringLiteral("O:\\x"));
}

TEST(DrivePrefix, IsCreatedOnFirstUseWithTheDefaultDrives) {
  TempDrives temp;
  // With no drives file, the table holds only C and Z. C is backed by prefix/drive_c, and a
  // Windows folder is created there.
  const HostDrives drives(temp.sources);
  const std::vector<platform::Drive> list = drives.List();
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].DriveLetter, QStringLiteral("C"));
  EXPECT_TRUE(list[0].IsReady);
  EXPECT_EQ(list[1].DriveLetter, QStringLiteral("Z"));
  EXPECT_TRUE(QFileInfo(temp.Host(QStringLiteral("prefix/drive_c/Windows"))).isDir());
  EXPECT_EQ(drives.ToHost(QStringLiteral("C:\\Windows")),
            temp.Host(QStringLiteral("prefix/drive_c/Windows")));
  EXPECT_EQ(drives.ToWindows(temp.Host(QStringLiteral("prefix/drive_c/Pexolar"))),
            QStringLiteral("C:\\Pexolar"));
}

TEST(DrivesFileEdits, AreSeenByTheRunningProgramAsAreDriveFoldersComingAndGoing) {
  TempDrives temp;
  temp.MakeFolder(QStringLiteral("c"));
  temp.DrivesFile(QStringLiteral("c: fixed %1/c\n"));
  const HostDrives drives(temp.sources);
  ASSERT_EQ(drives.List().size(), 1u);

  // The edit is seen on the next List with no wait under the default sources. R is listed but not
  // ready until its folder exists, and ToHost refuses it until then.
  temp.DrivesFile(QStringLiteral("c: fixed %1/c\nr: removable %1/stick\n"));
  std::vector<platform::Drive> list = drives.List();
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[1].DriveLetter, QStringLiteral("R"));
  EXPECT_FALSE(list[1].IsReady);
  EXPECT_FALSE(drives.ToHost(QStringLiteral("R:\\x")));

  temp.MakeFolder(QStringLiteral("stick"));
  // Readiness follows the folder's presence each time List is called: ready once made, not ready
  // once removed.
  EXPECT_TRUE(drives.List()[1].IsReady);
  EXPECT_EQ(drives.ToHost(QStringLiteral("R:\\x")), temp.Host(QStringLiteral("stick/x")));
  ASSERT_TRUE(QDir(temp.Host(QStringLiteral("stick"))).removeRecursively());
  EXPECT_FALSE(drives.List()[1].IsReady);
}

TEST(DrivesFileEdits, AreSeenOnceTheTableLooksAgain) {
  TempDrives temp;
  // With lookAgainAfter at 50 ms, the 80 ms sleep below lets the table read the edited file again.
  temp.sources.lookAgainAfter = std::chrono::milliseconds(50);
  temp.MakeFolder(QStringLiteral("c"));
  temp.MakeFolder(QStringLiteral("stick"));
  temp.DrivesFile(QStringLiteral("c: fixed %1/c\n"));
  const HostDrives drives(temp.sources);
  ASSERT_EQ(drives.List().size(), 1u);

  temp.DrivesFile(QStringLiteral("c: fixed %1/c\nr: removable %1/stick\n"));
  QThread::msleep(80);
  EXPECT_EQ(drives.List().size(), 2u);
  EXPECT_EQ(drives.ToHost(QStringLiteral("R:\\x")), temp.Host(QStringLiteral("stick/x")));
}

TEST(DrivePrefix, ComesFromTheEnvironmentInItsOrder) {
  // Both variables are saved here and put back at the end, so later tests see the environment as
  // it was.
  const QByteArray keptPrefix = qgetenv("PEXOLAR_PREFIX");
  const QByteArray keptData = qgetenv("XDG_DATA_HOME");
  using platform::host::DriveSources;
  // PEXOLAR_PREFIX is used as given. Without it the prefix is XDG_DATA_HOME plus /pexolar, and
  // without that it is the home folder plus /.local/share/pexolar.
  qputenv("PEXOLAR_PREFIX", "/tmp/p1");
  qputenv("XDG_DATA_HOME", "/tmp/data");
  EXPECT_EQ(DriveSources::FromEnvironment().prefix, QStringLiteral("/tmp/p1"));
  qunsetenv("PEXOLAR_PREFIX");
  EXPECT_EQ(DriveSources::FromEnvironment().prefix, QStringLiteral("/tmp/data/pexolar"));
  qunsetenv("XDG_DATA_HOME");
  EXPECT_EQ(DriveSources::FromEnvironment().prefix,
            QDir::homePath() + QStringLiteral("/.local/share/pexolar"));
  qputenv("PEXOLAR_PREFIX", keptPrefix);
  qputenv("XDG_DATA_HOME", keptData);
}

} // namespace

// A host path as a Linux user types it is found and tested as the drive path that names it: a
// folder is a folder, a file a file, and a path no drive holds is not there, though the disk has
// it.
TEST(HostPaths, AreTestedAsTheDrivePathsThatNameThem) {
  TempDrives temp;
  temp.MakeFolder(QStringLiteral("c/Docs"));
  temp.MakeFolder(QStringLiteral("outside"));
  temp.Write(QStringLiteral("c/Docs/a.txt"), "a");
  temp.Write(QStringLiteral("outside/b.txt"), "b");
  temp.DrivesFile(QStringLiteral("c: fixed %1/c\n"));
  const HostDrives drives(temp.sources);
  platform::host::HostFileSystem fs(drives);
  const QString docs = temp.Host(QStringLiteral("c/Docs"));
  const QString file = docs + QStringLiteral("/a.txt");
  const QString outside = temp.Host(QStringLiteral("outside"));
  const QString outsideFile = outside + QStringLiteral("/b.txt");

  EXPECT_TRUE(fs.FolderExists(docs));
  // ".." and a trailing slash in a host path are resolved before the check.
  EXPECT_TRUE(fs.FolderExists(docs + QStringLiteral("/../Docs/")));
  EXPECT_FALSE(fs.FileExists(docs));
  EXPECT_TRUE(fs.FileExists(file));
  EXPECT_EQ(fs.GetFileAttributes(file), platform::Attr::Archive);
  // A host path inside a drive maps back to itself.
  EXPECT_EQ(drives.ToHost(file), file);
  // The outside folder and file exist on disk but no drive holds them, so they read as absent.
  EXPECT_FALSE(fs.FolderExists(outside));
  EXPECT_FALSE(fs.FileExists(outsideFile));
  EXPECT_FALSE(drives.ToHost(outsideFile));
  // Host paths and drive paths can be mixed in one batch. A folder asked as a file, or a file
  // asked as a folder, gives false.
  EXPECT_EQ(fs.FilesExist({file, QStringLiteral("C:\\Docs\\a.txt"), outsideFile, docs}),
            (std::vector<bool>{true, true, false, false}));
  EXPECT_EQ(fs.FoldersExist({docs, QStringLiteral("C:\\Docs"), outside, file}),
            (std::vector<bool>{true, true, false, false}));
}
