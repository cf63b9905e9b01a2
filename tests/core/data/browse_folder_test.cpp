// The folder the Add Item / Open pane remembers, taken up at start-up whether or not the pane is
// ever opened: what it first shows, what stays remembered for the exit, and the drive types it
// asks for.

#include "core/data/browse_folder.h"
#include "core/program.h"
#include "tests/core/startup/startup_fixture.h"
#include "tests/support/qt_printers.h"

#include <ostream>

namespace {

// The program on C:\Pexolar\ with the Windows folder C:\Windows\; D: a fixed drive, E: a
// removable one, G: a drive that went away.
class BrowseFolder : public ProgramTest {
protected:
  // The path length is stored alongside the path: 11 for "C:\Windows\".
  BrowseFolder() {
    StartupState &s = p.start;
    s.AppFolder = QStringLiteral("C:\\Pexolar\\");
    s.WindowsDirPath = QStringLiteral("C:\\Windows\\");
    s.WindowsDirPathLen = static_cast<int>(s.WindowsDirPath.size());
    fake.fs.PutFile(s.AppFolder + "Pexolar.exe", "program");
    fake.fs.PutFolder("C:\\Windows\\System32");
    fake.fs.PutFolder("C:\\Apps\\Old");
    fake.drives.SetDrive(QLatin1Char('D'), platform::Fixed);
    fake.fs.PutFolder("D:\\Games");
    fake.drives.SetDrive(QLatin1Char('E'), platform::Removable);
    fake.fs.PutFolder("E:\\Music");
    // G: is declared with false; the class comment describes it as a drive that went away.
    fake.drives.SetDrive(QLatin1Char('G'), platform::Fixed, false);
  }
};

// A drive letter matches in either case ("n:"). An unknown letter or an empty path gives 0, and R:
// gives its type though declared with false.
TEST_F(BrowseFolder, ActDeclareDriveTypeGivesTheDrivesTypeOr0) {
  fake.drives.SetDrive(QLatin1Char('N'), platform::Network);
  fake.drives.SetDrive(QLatin1Char('R'), platform::RamDisk, false);
  EXPECT_EQ(ActDeclareDriveType(p, "C:\\"), platform::Fixed);
  EXPECT_EQ(ActDeclareDriveType(p, "n:\\Share"), platform::Network);
  EXPECT_EQ(ActDeclareDriveType(p, "R:\\"), platform::RamDisk) << "asks no medium";
  EXPECT_EQ(ActDeclareDriveType(p, "Q:\\"), 0) << "no such drive";
  EXPECT_EQ(ActDeclareDriveType(p, ""), 0);
  EXPECT_TRUE(messages.shown.empty());
}

struct StartCase {
  const char *name;
  const char *remembered;
  // Copied into RunningFromRemovable; -1 marks removable-drive mode, where nothing is taken up.
  int removable = 0;
  // Then: the folder the pane first shows, what stays remembered, the drive type known, and the
  // refusal of a Windows folder shown.
  const char *shown;
  const char *kept;
  int driveType = platform::Fixed;
  bool refused = false;
};

void PrintTo(const StartCase &c, std::ostream *os) { *os << c.name; }

class BrowseFolderAtStartUp : public BrowseFolder, public testing::WithParamInterface<StartCase> {};

TEST_P(BrowseFolderAtStartUp, SettlesWhatThePaneShowsAndRemembers) {
  const StartCase &k = GetParam();
  p.settings.BrowseLastFolder = QString::fromUtf8(k.remembered);
  p.start.RunningFromRemovable = k.removable;
  // OK is queued only when the refusal message is expected.
  if (k.refused)
    messages.Answer(MessageReply::OK);

  // Worked examples: "c:\apps\old\" is shown and kept as "C:\apps\old", with the drive letter
  // upper-cased, the trailing backslash dropped and the rest spelled as typed.
  // "C:\Apps\Gone\Deeper" falls back to C:\Apps, its nearest existing parent. "E:\Music" is shown
  // but not kept, because E: is removable.
  BrowseFolderAtStart(p);

  EXPECT_EQ(p.windows.BrowseCurrentFolder, QString::fromUtf8(k.shown));
  EXPECT_EQ(p.settings.BrowseLastFolder, QString::fromUtf8(k.kept));
  EXPECT_EQ(p.windows.BrowseDriveType, k.driveType);
  EXPECT_EQ(Keys(messages), k.refused ? QStringList{"MessageSystemItemNotAllowed"} : QStringList{});
  // The refusal sets the flag to 0; in every other case it stays -1.
  EXPECT_EQ(p.windows.SysFolderMsgArmed, k.refused ? 0 : -1);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Remembered, BrowseFolderAtStartUp,
    testing::Values(
        StartCase{.name = "NoneStartsInTheProgramsFolderAndRemembersNothing",
                  .remembered = "", .shown = "C:\\Pexolar", .kept = "", .driveType = 0},
        StartCase{.name = "AFolderOfTheProgramsDriveIsShownAndKept",
                  .remembered = "C:\\Apps\\Old", .shown = "C:\\Apps\\Old", .kept = "C:\\Apps\\Old"},
        StartCase{.name = "AFolderSpelledOtherwiseIsKeptAsTheListSpellsIt",
                  .remembered = "c:\\apps\\old\\", .shown = "C:\\apps\\old",
                  .kept = "C:\\apps\\old"},
        StartCase{.name = "TheProgramsFolderItselfIsNotAMoveAndStaysUnknown",
                  .remembered = "c:\\pexolar", .shown = "C:\\Pexolar", .kept = "", .driveType = 0},
        StartCase{.name = "AFolderDeletedSinceGivesWayToItsNearestExistingParent",
                  .remembered = "C:\\Apps\\Gone\\Deeper", .shown = "C:\\Apps", .kept = "C:\\Apps"},
        StartCase{.name = "AFolderOfAnotherFixedDriveIsReachedThroughTheDriveList",
                  .remembered = "D:\\Games", .shown = "D:\\Games", .kept = "D:\\Games"},
        StartCase{.name = "AFolderOfARemovableDriveIsShownButNotKept",
                  .remembered = "E:\\Music", .shown = "E:\\Music", .kept = "",
                  .driveType = platform::Removable},
        StartCase{.name = "AFolderOfADriveNoLongerThereGivesWayToTheProgramsFolder",
                  .remembered = "G:\\Music", .shown = "C:\\Pexolar", .kept = "", .driveType = 0},
        StartCase{.name = "AWindowsFolderIsRefusedWithItsMessage",
                  .remembered = "C:\\Windows\\System32", .shown = "C:\\Pexolar", .kept = "",
                  .driveType = 0, .refused = true},
        StartCase{.name = "InRemovableDriveModeNothingIsTakenUp",
                  .remembered = "D:\\Games", .removable = -1, .shown = "C:\\Pexolar", .kept = "",
                  .driveType = 0}),
    [](const testing::TestParamInfo<StartCase> &param) { return param.param.name; });
// clang-format on

} // namespace
