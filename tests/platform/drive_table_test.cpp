// The drives file and path translation through a drive table.

#include "platform/host/drives_file.h"
#include "platform/host/path_translation.h"
#include "platform/platform.h"
#include "temp_drives.h"

#include <gtest/gtest.h>

using platform::host::DriveFolder;
using platform::host::HostToWindows;
using platform::host::ParseDrivesFile;
using platform::host::WindowsToHost;

namespace {

// Of the nineteen lines below only ten give drives: a comment, a blank line, an unknown type word
// ("floppy", while "unknown" is a type), a relative folder, a letter already taken, no blank after
// the colon, two letters, a non-ASCII letter and a missing folder each drop their line. Letters
// and type words match in any case, and letters come out upper case. Leading and trailing blanks
// and "\r" go, and "/srv/a/../share/" is reduced to "/srv/share".
TEST(DrivesFile, ReadsLettersTypesAndFoldersWithBlanks) {
  const std::vector<DriveFolder> drives =
      ParseDrivesFile(QStringLiteral("# drives\r\n"
                                     "c: fixed /home/u/prefix/drive_c\r\n"
                                     "\r\n"
                                     "E: REMOVABLE /media/u/my stick  \r\n"
                                     "f: floppy /mnt/f\n"         // no such type
                                     "g: fixed relative/folder\n" // not absolute
                                     "h: network /srv/a/../share/\n"
                                     "c: cdrom /elsewhere\n" // C: is taken
                                     "i: cdrom /mnt/cd\n"
                                     "j: ramdisk /dev/shm\n"
                                     "k: unknown /opt\n"
                                     "l:fixed /no/blank/after/colon\n"
                                     "m: fixed\t/tab\n" // a blank is any blank
                                     " \t n:  fixed  \t/n \t \r\n"
                                     "o: fixed /o p\tq\n" // blanks inside stay
                                     "pq: fixed /two/letters\n"
                                     "\u00C4: fixed /not/ascii\n"
                                     "r: fixed\n"
                                     "z: fixed /\n"));
  // Listed in file order: the loop below compares by index, so the parser must keep the drives in
  // the order of their lines.
  const std::vector<std::tuple<char, int, QString>> expected{
      {'C', platform::Fixed, QStringLiteral("/home/u/prefix/drive_c")},
      {'E', platform::Removable, QStringLiteral("/media/u/my stick")},
      {'H', platform::Network, QStringLiteral("/srv/share")},
      {'I', platform::CdRom, QStringLiteral("/mnt/cd")},
      {'J', platform::RamDisk, QStringLiteral("/dev/shm")},
      {'K', platform::Unknown, QStringLiteral("/opt")},
      {'M', platform::Fixed, QStringLiteral("/tab")},
      {'N', platform::Fixed, QStringLiteral("/n")},
      {'O', platform::Fixed, QStringLiteral("/o p\tq")},
      {'Z', platform::Fixed, QStringLiteral("/")},
  };
  // The size is asserted first so that the index loop never reads past the end of either vector.
  ASSERT_EQ(drives.size(), expected.size());
  for (std::size_t i = 0; i < drives.size(); ++i) {
    EXPECT_EQ(drives[i].letter, QLatin1Char(std::get<0>(expected[i])));
    EXPECT_EQ(drives[i].type, std::get<1>(expected[i]));
    EXPECT_EQ(drives[i].hostFolder, std::get<2>(expected[i]));
  }
}

// Round trip: the default text for a prefix must parse back to C: under "<prefix>/drive_c" and Z:
// at "/", and to nothing else.
TEST(DrivesFile, DefaultNamesTheSystemDriveAndTheWholeHost) {
  const std::vector<DriveFolder> drives =
      ParseDrivesFile(platform::host::DefaultDrivesFile(QStringLiteral("/home/u/pfx")));
  ASSERT_EQ(drives.size(), 2u);
  EXPECT_EQ(drives[0].letter, QLatin1Char('C'));
  EXPECT_EQ(drives[0].hostFolder, QStringLiteral("/home/u/pfx/drive_c"));
  EXPECT_EQ(drives[1].letter, QLatin1Char('Z'));
  EXPECT_EQ(drives[1].hostFolder, QStringLiteral("/"));
}

// One path pair: the host path given, and the Windows path expected for it.
struct ToWindowsCase {
  const char *host;
  const char *windows; // nullptr: cannot be expressed
};

class HostToWindowsPath : public testing::TestWithParam<ToWindowsCase> {};

// The longest folder that holds the path wins, matched on whole elements. "/media/usb/inner/x"
// goes to F: rather than E: or Z:. "/p/drive_cx/a" is not under C: and falls to Z:. G: is absent,
// so "/media/usb/gone/x" stays on E:. ".." is resolved before matching, so "/p/drive_c/../x" lands
// on Z:.
TEST_P(HostToWindowsPath, TakesTheLongestDriveFolder) {
  const std::vector<DriveFolder> drives{
      {QLatin1Char('C'), platform::Fixed, QStringLiteral("/p/drive_c"), true},
      {QLatin1Char('Z'), platform::Fixed, QStringLiteral("/"), true},
      {QLatin1Char('E'), platform::Removable, QStringLiteral("/media/usb"), true},
      {QLatin1Char('F'), platform::Fixed, QStringLiteral("/media/usb/inner"), true},
      // A volume that went away: its mount point is a plain folder of the drive below again.
      {QLatin1Char('G'), platform::Removable, QStringLiteral("/media/usb/gone"), false},
  };
  const std::optional<QString> windows = HostToWindows(drives, QString::fromUtf8(GetParam().host));
  if (GetParam().windows) {
    EXPECT_EQ(windows, QString::fromUtf8(GetParam().windows));
  } else {
    // The message dereferences the optional only when the expectation fails, that is, when a value
    // is present.
    EXPECT_FALSE(windows) << windows->toStdString();
  }
}

// A backslash, double quote, newline or carriage return in a host name has no Windows form, and
// neither do relative or empty paths.
INSTANTIATE_TEST_SUITE_P(
    Paths, HostToWindowsPath,
    testing::Values(
        ToWindowsCase{"/p/drive_c/Windows", "C:\\Windows"}, ToWindowsCase{"/p/drive_c", "C:\\"},
        ToWindowsCase{"/p/drive_c/", "C:\\"}, ToWindowsCase{"/p/drive_cx/a", "Z:\\p\\drive_cx\\a"},
        ToWindowsCase{"/media/usb/a b/c.txt", "E:\\a b\\c.txt"},
        ToWindowsCase{"/media/usb/inner/x", "F:\\x"},
        ToWindowsCase{"/media/usb/gone/x", "E:\\gone\\x"},
        ToWindowsCase{"/p/drive_c/../x", "Z:\\p\\x"}, ToWindowsCase{"/", "Z:\\"},
        ToWindowsCase{"/home/u/Größe.txt", "Z:\\home\\u\\Größe.txt"},
        ToWindowsCase{"/home/u/a\\b", nullptr}, ToWindowsCase{"/home/u/say \"hi\"", nullptr},
        ToWindowsCase{"/home/u/two\nlines", nullptr}, ToWindowsCase{"/home/u/cr\r", nullptr},
        ToWindowsCase{"relative/a", nullptr}, ToWindowsCase{"", nullptr}));

// Without a Z: drive at "/", a host path outside every drive folder cannot be expressed.
TEST(HostToWindowsPathWithoutZ, RefusesWhatNoDriveHolds) {
  const std::vector<DriveFolder> drives{
      {QLatin1Char('C'), platform::Fixed, QStringLiteral("/p/drive_c"), true}};
  EXPECT_FALSE(HostToWindows(drives, QStringLiteral("/home/u")));
}

struct ToHostCase {
  const char *windows;
  const char *host; // below the drive's folder; nullptr: no host path
};

// "Mixed" and "mixed" both exist, so these cases need a case-sensitive host file system. N: sits
// on c/Data but is marked absent.
class WindowsToHostPath : public testing::TestWithParam<ToHostCase> {
protected:
  void SetUp() override {
    temp.MakeFolder(QStringLiteral("c/Data/Sub"));
    temp.Write(QStringLiteral("c/Data/Sub/File.txt"), "x");
    temp.MakeFolder(QStringLiteral("c/Mixed"));
    temp.MakeFolder(QStringLiteral("c/mixed"));
    // N: was a volume mounted on c/Data and has gone away; the folder is still there.
    drives = {{QLatin1Char('C'), platform::Fixed, temp.Host(QStringLiteral("c")), true},
              {QLatin1Char('N'), platform::Removable, temp.Host(QStringLiteral("c/Data")), false}};
  }
  TempDrives temp;
  std::vector<DriveFolder> drives;
};

// Expected paths are relative to the C: folder, and "" means the drive root itself.
TEST_P(WindowsToHostPath, MatchesElementsIgnoringCaseAndStaysOnTheDrive) {
  const std::optional<QString> host = WindowsToHost(drives, QString::fromUtf8(GetParam().windows));
  if (GetParam().host) {
    EXPECT_EQ(host, temp.Host(QStringLiteral("c")) + QString::fromUtf8(GetParam().host));
  } else {
    EXPECT_FALSE(host) << host->toStdString();
  }
}

// Elements that exist take their on-disk spelling, whatever case is given. A spelling that exists
// exactly wins over another case ("mixed" versus "Mixed"). Elements that do not exist keep the
// given spelling ("New folder", "New.txt"). "C:Data" is read from the root. Doubled separators,
// "." and ".." inside the drive are resolved. Climbing above the root is refused, as are an
// unmapped letter (Q:), an absent drive (N:, though its folder remains), UNC paths, relative paths
// and the empty string.
INSTANTIATE_TEST_SUITE_P(
    Paths, WindowsToHostPath,
    testing::Values(ToHostCase{"C:\\Data\\Sub\\File.txt", "/Data/Sub/File.txt"},
                    ToHostCase{"c:\\DATA\\sub\\file.TXT", "/Data/Sub/File.txt"},
                    ToHostCase{"C:/data/sub/", "/Data/Sub"},
                    ToHostCase{"C:\\data\\New folder\\x.TXT", "/Data/New folder/x.TXT"},
                    ToHostCase{"C:\\Data\\.\\Sub\\..\\sub", "/Data/Sub"},
                    ToHostCase{"C:Data\\Sub\\File.txt", "/Data/Sub/File.txt"},
                    ToHostCase{"C:\\Data\\\\Sub\\File.txt", "/Data/Sub/File.txt"},
                    ToHostCase{"C:\\Data\\Sub\\", "/Data/Sub"},
                    ToHostCase{"C:\\data\\SUB\\New.txt", "/Data/Sub/New.txt"},
                    ToHostCase{"C:\\mixed", "/mixed"}, ToHostCase{"C:\\Mixed", "/Mixed"},
                    ToHostCase{"C:\\", ""}, ToHostCase{"C:", ""}, ToHostCase{"C:\\..", nullptr},
                    ToHostCase{"C:\\Data\\..\\..\\etc", nullptr}, ToHostCase{"Q:\\x", nullptr},
                    ToHostCase{"N:\\Sub", nullptr}, ToHostCase{"n:\\", nullptr},
                    ToHostCase{"\\\\server\\share\\x", nullptr}, ToHostCase{"Data\\x", nullptr},
                    ToHostCase{"", nullptr}));

} // namespace
