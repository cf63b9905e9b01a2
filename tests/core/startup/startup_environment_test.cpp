/*
 * Tests the start-up steps that read the environment: the root of a path, the Windows folder, the
 * screen size and work area, the program file's folder and name, the drive type, and the one-copy
 * gate with the data-folder lock. Each step runs against the fake platform of ProgramTest, or of a
 * hand-built Program. A step that refuses shows a fatal message and ends the program, so its OK
 * reply is queued first. EndStatusOf reports such an end as status 0 and a normal return as
 * std::nullopt. PrintTo gives each parameterized case a readable name in test output.
 */
#include "core/startup/startup_steps.h"
#include "tests/core/startup/startup_fixture.h"

#include <ostream>

namespace {

struct RootCase {
  const char *path;
  const char *root;
};

// Quoting the path makes the empty path "" visible in the test name output.
void PrintTo(const RootCase &c, std::ostream *os) { *os << '"' << c.path << '"'; }

class PathRoot : public ProgramTest, public testing::WithParamInterface<RootCase> {};

// The root runs up to and including the first backslash: "C:\\Windows\\" gives "C:\\", and
// "\\\\server\\share\\" gives "\\". A path with no backslash, such as "C:" or "", gives "". No
// case shows a message.
TEST_P(PathRoot, IsThePathUpToItsFirstBackslash) {
  EXPECT_EQ(AtStartPathRoot(p, GetParam().path), GetParam().root);
  EXPECT_TRUE(messages.shown.empty());
}

INSTANTIATE_TEST_SUITE_P(Paths, PathRoot,
                         testing::Values(RootCase{"C:\\Windows\\", "C:\\"},
                                         RootCase{"E:\\Apps\\Pexolar\\", "E:\\"},
                                         RootCase{"e:\\", "e:\\"},
                                         // A network path: its root names no drive.
                                         RootCase{"\\\\server\\share\\", "\\"},
                                         RootCase{"Apps\\Pexolar\\", "Apps\\"}, RootCase{"C:", ""},
                                         RootCase{"", ""}));

struct SysPathCase {
  const char *name;
  QString folder; // what the platform gives
  QString path;   // WindowsDirPath
};

void PrintTo(const SysPathCase &c, std::ostream *os) { *os << c.name; }

class SysPath : public ProgramTest, public testing::WithParamInterface<SysPathCase> {};

// The length must match the stored path including the added backslash. "C:\\Windows" has 10
// characters, so the expected path "C:\\Windows\\" has 11.
TEST_P(SysPath, EndsTheWindowsFolderInABackslash) {
  fake.system.windowsFolder = GetParam().folder;
  AtStartSysPath(p);
  EXPECT_EQ(p.start.WindowsDirPath, GetParam().path);
  EXPECT_EQ(p.start.WindowsDirPathLen, GetParam().path.size());
}

// 3 + 251 = 254 characters, the longest folder accepted; with the backslash added it has 255.
const QString Long254 = "C:\\" + QString(251, 'w');
// The 255 spaces that fill the buffer the folder is read into, left as they are when no folder
// fits.
const QString Spaces255 = QString(255, ' ');

INSTANTIATE_TEST_SUITE_P(Folders, SysPath,
                         testing::Values(SysPathCase{"Plain", "C:\\Windows", "C:\\Windows\\"},
                                         SysPathCase{"AlreadyEnded", "D:\\WINNT\\", "D:\\WINNT\\"},
                                         SysPathCase{"LongestTaken", Long254, Long254 + "\\"},
                                         // What does not fit the 254 characters, or nothing at all,
                                         // leaves the buffer of spaces the folder was asked into.
                                         SysPathCase{"TooLong", Long254 + "x", Spaces255},
                                         SysPathCase{"Nothing", "", Spaces255}));

struct ScreenCase {
  const char *name;
  QSize twips;
  bool passes;
};

void PrintTo(const ScreenCase &c, std::ostream *os) { *os << c.name; }

class ScreenCheck : public ProgramTest, public testing::WithParamInterface<ScreenCase> {};

// Only a screen of at least 861x760 pixels, 10332x9120 twips, passes. One pixel or one twip less
// in either direction is refused with MessageSmallScreen and exit status 0.
TEST_P(ScreenCheck, StartsWhereEveryWindowFitsAndRefusesLess) {
  const ScreenCase &c = GetParam();
  fake.system.screenTwips = c.twips;
  // The work area starts at pixel (40,30) and is 1040x760, so its right edge is 40+1040 = 1080 and
  // its bottom edge 30+760 = 790.
  fake.system.workAreaPixels = QRect(40, 30, 1040, 760);
  // Only a refusal shows a message, so only a failing case queues the OK that answers it; a
  // passing case must show none.
  if (!c.passes) {
    messages.Answer(MessageReply::OK);
  }

  const std::optional<int> ended = EndStatusOf([&] { AtStartConfirmScreen(p); });

  if (c.passes) {
    EXPECT_EQ(ended, std::nullopt);
    EXPECT_TRUE(messages.shown.empty());
    // Right and bottom lie just outside the area, as the desktop reports them.
    EXPECT_EQ(p.start.WorkAreaLeft, 40);
    EXPECT_EQ(p.start.WorkAreaTop, 30);
    EXPECT_EQ(p.start.WorkAreaRight, 1080);
    EXPECT_EQ(p.start.WorkAreaBottom, 790);
  } else {
    EXPECT_EQ(ended, 0);
    EXPECT_EQ(Keys(messages), QStringList{"MessageSmallScreen"});
    EXPECT_EQ(messages.shown.at(0).caption, "Sorry For This Bad News");
    // The screen is checked before the work area is read, so a refusal leaves WorkAreaRight at 0.
    EXPECT_EQ(p.start.WorkAreaRight, 0); // the work area was not read
  }
}

// A screen too small only because the desktop scales it up is told apart from a small one.
TEST_F(ProgramTest, TheRefusalNamesTheScreenSeenAndTheScaleWhenTheScaleIsTheCause) {
  // A 1280x720 screen at scale 1.5 is named as 1920x1080, because unscaled it would pass. A
  // 560x400 screen at 1.5 would only be 840x600 unscaled, still short of 861x760, so the scale is
  // not named.
  struct Case {
    QSize pixels;
    double scale;
    const char *said;
  };
  const Case cases[] = {
      {QSize(1280, 720), 1.5,
       "Your 1920x1080 screen is scaled by 1.5 and so gives Pexolar 1280x720."},
      {QSize(800, 600), 1, "Your screen is 800x600."},
      {QSize(560, 400), 1.5, "Your screen is 560x400."}, // too small unscaled too
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.said);
    // Cleared for each case, so the ASSERT below sees only this case's single message.
    messages.shown.clear();
    fake.system.screenTwips = c.pixels * 12;
    fake.system.screenScale = c.scale;
    messages.Answer(MessageReply::OK);
    EndStatusOf([&] { AtStartConfirmScreen(p); });
    ASSERT_EQ(messages.shown.size(), 1u);
    // Only the first line of the message, up to its first "\r\n", is compared.
    EXPECT_EQ(messages.shown[0].text.section("\r\n", 0, 0),
              "Screen resolution must be at least 861x760 for Pexolar to run correctly. " +
                  QString::fromLatin1(c.said) +
                  " Since your screen resolution doesn't meet the requirement, Pexolar will exit "
                  "now.");
  }
}

// Screens in pixels, 12 twips each. The smallest one holds the QuickLauncher's width and the bar
// with a pane below it.
INSTANTIATE_TEST_SUITE_P(
    Screens, ScreenCheck,
    testing::Values(ScreenCase{"Smallest", QSize(861 * 12, 760 * 12), true},
                    ScreenCase{"Laptop1366x768", QSize(1366 * 12, 768 * 12), true},
                    ScreenCase{"Screen1280x800", QSize(1280 * 12, 800 * 12), true},
                    ScreenCase{"Screen1024x768", QSize(1024 * 12, 768 * 12), true},
                    ScreenCase{"Large", QSize(1920 * 12, 1080 * 12), true},
                    ScreenCase{"OnePixelNarrower", QSize(860 * 12, 760 * 12), false},
                    ScreenCase{"OnePixelLower", QSize(861 * 12, 759 * 12), false},
                    ScreenCase{"OneTwipLower", QSize(861 * 12, 760 * 12 - 1), false},
                    ScreenCase{"NoScreen", QSize(0, 0), false}));

// Each row gives the folder the platform reports, the files placed there, and the expected folder,
// AppExePath and fatal message key. A null refusal means the step must pass.
struct ProgramFileCase {
  const char *name;
  QString appFolder;   // as the platform gives it
  QStringList files;   // the files there
  const char *folder;  // AtStartMyPath's result
  const char *exePath; // AppExePath
  const char *refusal; // the fatal message, if any
};

void PrintTo(const ProgramFileCase &c, std::ostream *os) { *os << c.name; }

class ProgramFileCheck : public ProgramTest, public testing::WithParamInterface<ProgramFileCase> {};

TEST_P(ProgramFileCheck, NeedsAFileNamedPexolarExeInTheProgramFolder) {
  const ProgramFileCase &c = GetParam();
  // With C:\\Pexolar removed and E marked removable, only the case's folder and files decide the
  // result.
  fake.fs.Remove("C:\\Pexolar");
  fake.drives.SetDrive('E', platform::Removable);
  fake.system.appFolder = c.appFolder;
  for (const QString &file : c.files) {
    fake.fs.PutFile(file, "program");
  }
  if (c.refusal) {
    messages.Answer(MessageReply::OK);
  }

  QString folder;
  const std::optional<int> ended = EndStatusOf([&] { folder = AtStartMyPath(p); });

  // AppExePath is checked in every case. It is the folder plus the fixed name Pexolar.exe, even
  // when the file on disk is PEXOLAR.EXE or the step refuses, and "" when the folder is on no
  // drive.
  EXPECT_EQ(p.start.AppExePath, c.exePath);
  if (c.refusal) {
    EXPECT_EQ(ended, 0);
    EXPECT_EQ(Keys(messages), QStringList{c.refusal});
  } else {
    EXPECT_EQ(ended, std::nullopt);
    // The returned folder ends in a backslash, and "E:\\" is kept as it is.
    EXPECT_EQ(folder, c.folder);
    EXPECT_TRUE(messages.shown.empty());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Folders, ProgramFileCheck,
    testing::Values(ProgramFileCase{"Present",
                                    "C:\\Apps\\Pexolar",
                                    {"C:\\Apps\\Pexolar\\Pexolar.exe"},
                                    "C:\\Apps\\Pexolar\\",
                                    "C:\\Apps\\Pexolar\\Pexolar.exe",
                                    nullptr},
                    ProgramFileCase{"FolderEndsInBackslash",
                                    "E:\\",
                                    {"E:\\Pexolar.exe"},
                                    "E:\\",
                                    "E:\\Pexolar.exe",
                                    nullptr},
                    // Windows names ignore case.
                    ProgramFileCase{"OtherCase",
                                    "C:\\Apps",
                                    {"C:\\Apps\\PEXOLAR.EXE"},
                                    "C:\\Apps\\",
                                    "C:\\Apps\\Pexolar.exe",
                                    nullptr},
                    // The running file's own name does not count, only a file of the fixed name.
                    ProgramFileCase{"RenamedWithTheNameBeside",
                                    "C:\\Apps",
                                    {"C:\\Apps\\Launcher.exe", "C:\\Apps\\Pexolar.exe"},
                                    "C:\\Apps\\",
                                    "C:\\Apps\\Pexolar.exe",
                                    nullptr},
                    ProgramFileCase{"Renamed",
                                    "C:\\Apps",
                                    {"C:\\Apps\\Launcher.exe"},
                                    "",
                                    "C:\\Apps\\Pexolar.exe",
                                    "MessageProgFileNameChanged"},
                    ProgramFileCase{"OnlyAFolderOfTheName",
                                    "C:\\Apps",
                                    {"C:\\Apps\\Pexolar.exe\\x"},
                                    "",
                                    "C:\\Apps\\Pexolar.exe",
                                    "MessageProgFileNameChanged"},
                    // A folder on no drive of the drive table (its file damaged): that file is to
                    // blame, not the program file's name.
                    ProgramFileCase{
                        "FolderOnNoDrive", "", {}, "", "", "MessageNoDriveHoldsTheProgram"}));

struct DriveCase {
  const char *name;
  int type;
  const char *result;
  int removable; // RunningFromRemovable afterwards
};

void PrintTo(const DriveCase &c, std::ostream *os) { *os << c.name; }

class DriveType : public ProgramTest, public testing::WithParamInterface<DriveCase> {};

// Removable drives give RunningFromRemovable -1 and fixed drives 0, both with an empty result.
// Every other type, including the undefined value 9, returns a message key and leaves the flag at
// 7. The step only returns the key, so nothing is shown.
TEST_P(DriveType, RunsFromRemovableAndFixedDrivesOnly) {
  const DriveCase &c = GetParam();
  fake.drives.SetDrive('E', c.type);
  p.start.RunningFromRemovable = 7; // neither value, so an untouched flag shows

  EXPECT_EQ(AtStartDriveType(p, "E:\\"), c.result);
  EXPECT_EQ(p.start.RunningFromRemovable, c.removable);
  EXPECT_TRUE(messages.shown.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Types, DriveType,
    testing::Values(DriveCase{"Removable", platform::Removable, "", -1},
                    DriveCase{"Fixed", platform::Fixed, "", 0},
                    DriveCase{"CdRom", platform::CdRom, "MessageMediaCDRom", 7},
                    DriveCase{"Unknown", platform::Unknown, "MessageMediaUnknown", 7},
                    DriveCase{"Network", platform::Network, "MessageMediaUnknown", 7},
                    DriveCase{"RamDisk", platform::RamDisk, "MessageMediaUnknown", 7},
                    DriveCase{"NoSuchType", 9, "MessageMediaUnknown", 7}));

struct DriveFailureCase {
  const char *name;
  const char *root;
  bool queryFails;
};

void PrintTo(const DriveFailureCase &c, std::ostream *os) { *os << c.name; }

class DriveTypeFailure : public ProgramTest,
                         public testing::WithParamInterface<DriveFailureCase> {};

// A failing drive query, the root "\\" that names no drive letter, and a letter missing from the
// drive table all show MessageNeedSriptRuntime and end with status 0.
TEST_P(DriveTypeFailure, EndsTheProgramAsAMissingRuntime) {
  const DriveFailureCase &c = GetParam();
  if (c.queryFails) {
    fake.fs.FailOn("GetDrive");
  }
  messages.Answer(MessageReply::OK);

  const std::optional<int> ended = EndStatusOf([&] { AtStartDriveType(p, c.root); });

  EXPECT_EQ(ended, 0);
  EXPECT_EQ(Keys(messages), QStringList{"MessageNeedSriptRuntime"});
}

INSTANTIATE_TEST_SUITE_P(Failures, DriveTypeFailure,
                         testing::Values(DriveFailureCase{"QueryFails", "C:\\", true},
                                         DriveFailureCase{"NetworkPath", "\\", false},
                                         DriveFailureCase{"LetterNotInTheTable", "Q:\\", false}));

// When the gate finds and activates a running copy, this copy ends with status 0 without any
// message. The gate is asked with the application title.
TEST(PrevInstance, ARunningCopyThatAnswersEndsThisOneSilently) {
  ProgramFixture f;
  f.fake.system.previousInstance = platform::System::PreviousInstance::Activated;
  f.p.start.AppTitle = "Pexolar Tolvane";

  EXPECT_EQ(EndStatusOf([&] { AtStartPrevInstance(f.p); }), 0);
  EXPECT_EQ(f.fake.system.activationTitles, std::vector<QString>{"Pexolar Tolvane"});
  EXPECT_TRUE(f.messages.shown.empty());
}

// Without a running copy the gate is still asked with the title once, the step returns, and the
// title is unchanged.
TEST(PrevInstance, WithoutARunningCopyTheTitleStays) {
  ProgramFixture f;
  f.p.start.AppTitle = "Pexolar Tolvane";

  EXPECT_EQ(EndStatusOf([&] { AtStartPrevInstance(f.p); }), std::nullopt);
  EXPECT_EQ(f.fake.system.activationTitles, std::vector<QString>{"Pexolar Tolvane"});
  EXPECT_EQ(f.p.start.AppTitle, "Pexolar Tolvane");
}

// The gate, then the lock of the data folder once it is known: a copy that finds the data in use
// ends before any data file is touched; a gate or lock that cannot work is said once, in plain
// words, and the program runs.
struct InstanceCase {
  const char *what;
  platform::System::PreviousInstance gate;
  platform::System::DataFolderLock lock;
  bool ends;
  QStringList messages;
};

void PrintTo(const InstanceCase &c, std::ostream *os) { *os << c.what; }

class OneCopyPerDataFolder : public ProgramTest,
                             public testing::WithParamInterface<InstanceCase> {};

// The gate runs first, then the lock. A data folder in use ends the program with its own message,
// even when the gate is unusable. An unusable gate, an unavailable lock, or both, produce the
// single message MessageInstanceGateUnusable and let the program run.
TEST_P(OneCopyPerDataFolder, EndsOnDataInUseAndSaysOnceWhatCannotBeChecked) {
  const InstanceCase &c = GetParam();
  fake.system.previousInstance = c.gate;
  fake.system.dataFolderLock = c.lock;
  p.start.AppTitle = "Pexolar Tolvane";
  p.settings.DataLockPath = "C:\\Tolvane\\Tolva Apps\\Pexolar\\Pexolar.lock";
  // One OK is queued for each expected message, so every fatal or warning message has its reply.
  for (int i = 0; i < c.messages.size(); ++i)
    messages.Answer(MessageReply::OK);

  AtStartPrevInstance(p);
  EXPECT_EQ(EndStatusOf([&] { AtStartLockDataFolder(p); }),
            c.ends ? std::optional(0) : std::nullopt);
  EXPECT_EQ(Keys(messages), c.messages);
  // In every case, the data-in-use ones included, the lock is asked for exactly once, at
  // DataLockPath.
  EXPECT_EQ(fake.system.lockFiles, std::vector<QString>{p.settings.DataLockPath});
}

using Gate = platform::System::PreviousInstance;
using Lock = platform::System::DataFolderLock;

INSTANTIATE_TEST_SUITE_P(
    Cases, OneCopyPerDataFolder,
    testing::Values(
        InstanceCase{"BothWork", Gate::None, Lock::Held, false, {}},
        InstanceCase{"DataInUseByACopyOfAnotherEnvironment",
                     Gate::None,
                     Lock::InUse,
                     true,
                     {"MessageDataFolderInUse"}},
        InstanceCase{"DataLockedByAProgramOfAnotherUser",
                     Gate::None,
                     Lock::InUseByAnotherUser,
                     true,
                     {"MessageDataFolderLockedByAnotherUser"}},
        InstanceCase{
            "GateUnusable", Gate::GateUnusable, Lock::Held, false, {"MessageInstanceGateUnusable"}},
        InstanceCase{"LockUnavailable",
                     Gate::None,
                     Lock::Unavailable,
                     false,
                     {"MessageInstanceGateUnusable"}},
        InstanceCase{"NeitherWorks",
                     Gate::GateUnusable,
                     Lock::Unavailable,
                     false,
                     {"MessageInstanceGateUnusable"}},
        InstanceCase{"GateUnusableAndDataInUse",
                     Gate::GateUnusable,
                     Lock::InUse,
                     true,
                     {"MessageDataFolderInUse"}}),
    [](const testing::TestParamInfo<InstanceCase> &c) { return std::string(c.param.what); });

// A lock that another user's program holds is told apart from a copy of the user's own: the
// message names the lock file, which the user may delete.
class DataLock : public ProgramTest {};

// The refusal text must say "another user" and name the lock file path, so the user can find the
// file.
TEST_F(DataLock, HeldByAnotherUserIsNamedAsSuch) {
  fake.system.dataFolderLock = platform::System::DataFolderLock::InUseByAnotherUser;
  p.settings.DataLockPath = "C:\\Tolvane\\Tolva Apps\\Pexolar\\Pexolar.lock";
  messages.Answer(MessageReply::OK);
  EXPECT_EQ(EndStatusOf([&] { AtStartLockDataFolder(p); }), std::optional(0));
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_TRUE(messages.shown[0].text.contains("another user"))
      << messages.shown[0].text.toStdString();
  EXPECT_TRUE(messages.shown[0].text.contains(p.settings.DataLockPath));
}

// Data that cannot be written cannot be overwritten by a second copy either: no lock is made on
// them, and the gate is not mentioned beside the one message that nothing will be kept.
class UnwritableData : public ProgramTest {};

// With DataFolderReadOnly -1, no lock file is requested, and the unusable gate raises no message.
TEST_F(UnwritableData, AreNotLockedNorIsTheGateMentioned) {
  fake.system.previousInstance = platform::System::PreviousInstance::GateUnusable;
  p.start.AppTitle = "Pexolar Tolvane";
  p.settings.DataLockPath = "E:\\Tolvane\\Tolva Apps\\Pexolar\\Pexolar.lock";
  p.start.DataFolderReadOnly = -1;
  AtStartPrevInstance(p);
  AtStartLockDataFolder(p);
  EXPECT_TRUE(fake.system.lockFiles.empty());
  EXPECT_TRUE(messages.shown.empty());
}

// A gate that fails when asked.
class FailingGate : public platform::fake::FakeSystem {
public:
  // Every search for a running copy throws platform::Failure.
  PreviousInstance ActivatePreviousInstance(const QString &) override {
    throw platform::Failure("no gate");
  }
};

// The Program is built by hand so that FailingGate takes the system's place among the fake
// services. The failure is offered as "Pexolar:Bug:AtStartPrevInstance" and answered Cancel. The
// step then returns without ending the program and keeps the title.
TEST(PrevInstance, AFailedSearchIsReportedAndKeepsTheTitle) {
  platform::fake::FakePlatform fake;
  FailingGate gate;
  // Drives, files, shell and launcher come from the fake platform; only the system is FailingGate.
  platform::Platform services{fake.drives, fake.fs, fake.shell, fake.launcher, gate};
  FakeUi ui;
  Program p{services, ui};
  MessageRecorder messages{p};
  p.start.AppTitle = "Pexolar Tolvane";
  messages.Answer(MessageReply::Cancel);

  EXPECT_EQ(EndStatusOf([&] { AtStartPrevInstance(p); }), std::nullopt);
  EXPECT_EQ(Keys(messages), QStringList{"Pexolar:Bug:AtStartPrevInstance"});
  EXPECT_EQ(p.start.AppTitle, "Pexolar Tolvane");
}

} // namespace
