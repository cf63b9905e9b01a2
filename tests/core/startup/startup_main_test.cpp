#include "assets/palette.h"
#include "core/commands/command_box.h"
#include "core/data/registry.h"
#include "core/program.h"
#include "core/startup/startup.h"
#include "platform/write_leftovers.h"
#include "tests/core/startup/startup_fixture.h"
#include "tests/support/toolkit_driver.h"
#include "toolkit/form.h"
#include "toolkit/text_box.h"

#include <functional>
#include <optional>
#include <ostream>

namespace {

using platform::fake::FakePlatform;

// The fake windows; the start-up calls made while StartingUp is raised are marked " starting".
// What the lists held when the bar showed is kept.
class StartupUi : public FakeUi {
public:
  const Program *p = nullptr;
  int programsWhenShown = -1;
  void LoadWindows() override {
    FakeUi::LoadWindows();
    MarkStartingUp();
  }
  void ThemeApplyOnMain(int t) override {
    FakeUi::ThemeApplyOnMain(t);
    MarkStartingUp();
  }
  void ShowMain() override {
    FakeUi::ShowMain();
    MarkStartingUp();
    programsWhenShown = p->lists.ListItem[GroupProgram].Count();
  }

private:
  void MarkStartingUp() {
    if (p->start.StartingUp) {
      calls.last() += " starting";
    }
  }
};

// One start of the program on the shared fake platform.
struct ProgramStart {
  explicit ProgramStart(platform::Platform &services) : p(services, ui), messages(p) { ui.p = &p; }
  StartupUi ui;
  Program p;
  MessageRecorder messages;
};

QByteArray SetFile(int bits, int theme) {
  return "10\r\n" + QByteArray::number(bits) +
         "\r\n0\r\n0\r\n\"\"\r\n-1\r\n-1\r\n-1\r\n8\r\n2\r\n" + QByteArray::number(theme) + "\r\n";
}

QStringList Strings(const std::vector<QString> &list) { return {list.begin(), list.end()}; }

class StartupMain : public testing::Test {
protected:
  // Puts the program file in folder (a Windows path without the trailing "\").
  void PlaceProgram(const QString &folder) {
    fake.system.appFolder = folder;
    fake.fs.PutFile(folder + "\\Pexolar.exe", "program");
  }

  // A start that registers the copy: the agreement accepted, a first name typed, the welcome
  // answered.
  ProgramStart &FirstStart(std::function<void()> whilePrompted = {}) {
    ProgramStart &run = run_.emplace(services);
    run.messages.Answer(MessageAnswer{MessageReply::OK, {"Ada"}, [whilePrompted](frmMessage &) {
                                        if (whilePrompted) {
                                          whilePrompted();
                                        }
                                      }});
    run.messages.Answer(MessageAnswer{MessageReply::OK, {}, [this, &run](frmMessage &) {
                                        whenWelcomed = run.ui.calls;
                                        startingUpWhenWelcomed = run.p.start.StartingUp;
                                      }});
    Main(run.p);
    return run;
  }

  // A later start, with nothing to answer.
  ProgramStart &NextStart() {
    run_.reset();
    fake.fs.calls.clear();
    fake.shell.calls.clear();
    return run_.emplace(services);
  }

  FakePlatform fake;
  platform::Platform services = fake.services();
  QStringList whenWelcomed;
  int startingUpWhenWelcomed = 0;

private:
  std::optional<ProgramStart> run_;
};

struct FirstRunCase {
  const char *name;
  char letter;
  int type;
  const char *folder;
  const char *driveRoot;
  QStringList created;
  int bits;
  std::optional<QString> runAtStart;
  QStringList settingsRead; // the settings files looked for, in order
};

void PrintTo(const FirstRunCase &c, std::ostream *os) { *os << c.name; }

class FirstRun : public StartupMain, public testing::WithParamInterface<FirstRunCase> {};

TEST_P(FirstRun, RunsEveryStepInOrder) {
  const FirstRunCase &c = GetParam();
  if (c.letter != 'C') {
    fake.drives.SetDrive(c.letter, c.type);
  }
  PlaceProgram(c.folder);

  ProgramStart &run = FirstStart();
  const Program &p = run.p;

  EXPECT_EQ(
      run.ui.calls.mid(0, 6),
      (QStringList{"ShowAgreement", "LoadWindows starting", "ThemeApplyOnMain(0) starting",
                   "ThemeApplyOnBrowse(0)", "ThemeApplyOnChoose(0)", "ThemeApplyOnQuick(0)"}));
  // The bar shows while start-up still runs.
  EXPECT_EQ(run.ui.calls.mid(6, 2),
            (QStringList{"ShowMain starting", "SetTimerOnTopEnabled(true)"}));
  EXPECT_EQ(p.theme.ColorLightGrey, palette::LightGrey); // the base colours came first
  EXPECT_EQ(Keys(run.messages), (QStringList{"MessageGetUserName", "MessageFisrtStart"}));
  // The welcome comes once the bar shows and start-up is over.
  EXPECT_TRUE(whenWelcomed.contains("ShowMain starting"));
  EXPECT_EQ(startingUpWhenWelcomed, 0);

  const StartupState &s = p.start;
  EXPECT_EQ(s.StartingUp, 0);
  EXPECT_EQ(s.WindowsUserName, "tester");
  EXPECT_EQ(s.ComputerName, "TESTPC");
  EXPECT_EQ(s.AppTitle, "Pexolar Tolvane");
  EXPECT_EQ(s.AppFolder, QString(c.folder) + "\\");
  EXPECT_EQ(s.AppExePath, QString(c.folder) + "\\Pexolar.exe");
  EXPECT_EQ(s.ProgramDriveLetter, QString(c.letter));
  EXPECT_EQ(s.ProgramDriveLetterUpper, QString(c.letter));
  EXPECT_EQ(s.WindowsDirPath, "C:\\Windows\\");
  EXPECT_EQ(s.WindowsDirPathLen, 11);
  EXPECT_EQ(s.SystemDriveRoot, "C:\\");
  EXPECT_EQ(s.ProgramDriveRoot, c.driveRoot);
  EXPECT_EQ(s.RunningFromRemovable, c.type == platform::Removable ? -1 : 0);
  EXPECT_EQ(QRect(s.WorkAreaLeft, s.WorkAreaTop, s.WorkAreaRight, s.WorkAreaBottom),
            QRect(0, 0, 1920, 1040));

  EXPECT_EQ(Strings(fake.fs.PathsOf("CreateFolder")), c.created);
  QStringList settingsRead;
  for (const QString &path : fake.fs.PathsOf("FileExists")) {
    const QString name = path.section('\\', -1);
    if (name == "COMData.Tolvane" || name == "Set.Tolvane" || name == "USBData.Tolvane") {
      settingsRead << name;
    }
  }
  EXPECT_EQ(settingsRead, c.settingsRead);
  EXPECT_EQ(p.settings.OptionBits, c.bits);
  EXPECT_EQ(p.settings.OptionAlwaysOnTop, 1);
  EXPECT_EQ(p.family.UserFirstName, "Ada");
  // The run-at-start value is written at once, without a read, on a fixed drive only.
  if (c.runAtStart) {
    EXPECT_EQ(Strings(fake.shell.PathsOf("RegWrite")), QStringList{RunAtStartValueName});
    EXPECT_EQ(fake.shell.registry.at(RunAtStartValueName), *c.runAtStart);
  }
  EXPECT_TRUE(fake.shell.PathsOf("RegRead").empty());
  EXPECT_EQ(fake.shell.registry.contains(RunAtStartValueName), c.runAtStart.has_value());
  // The settings files wait for the exit.
  EXPECT_FALSE(fake.fs.HasFile(p.settings.SetFilePath));
  EXPECT_FALSE(fake.fs.HasFile(p.settings.COMDataPath));
  EXPECT_TRUE(fake.fs.HasFile(p.settings.FamilyFilePath));

  EXPECT_EQ(fake.system.activationTitles, std::vector<QString>{"Pexolar Tolvane"});
  EXPECT_EQ(fake.system.listeningTitle, "Pexolar Tolvane");
}

const QStringList FixedTree{"C:\\Tolvane\\", "C:\\Tolvane\\Brenmoor\\", "C:\\Tolvane\\Tolva Apps\\",
                            "C:\\Tolvane\\Tolva Apps\\Pexolar\\"};

const QStringList FixedSettings{"COMData.Tolvane", "Set.Tolvane"};

INSTANTIATE_TEST_SUITE_P(
    Drives, FirstRun,
    testing::Values(FirstRunCase{"FixedSystemDrive", 'C', platform::Fixed, "C:\\Pexolar", "C:\\",
                                 FixedTree, 57, "C:\\Pexolar\\Pexolar.exe", FixedSettings},
                    // Data on a fixed drive lie on the Windows drive, wherever the program stands.
                    FirstRunCase{"OtherFixedDrive", 'D', platform::Fixed, "D:\\Tools\\Pexolar",
                                 "D:\\", FixedTree, 57, "D:\\Tools\\Pexolar\\Pexolar.exe",
                                 FixedSettings},
                    FirstRunCase{"Removable",
                                 'E',
                                 platform::Removable,
                                 "E:\\Pexolar",
                                 "E:\\",
                                 {"E:\\Tolvane\\", "E:\\Tolvane\\Brenmoor\\",
                                  "E:\\Tolvane\\Tolva Apps\\", "E:\\Tolvane\\Tolva Apps\\Pexolar\\",
                                  "E:\\Tolvane\\TESTPC\\", "E:\\Tolvane\\TESTPC\\Pexolar\\"},
                                 56,
                                 std::nullopt,
                                 {"COMData.Tolvane", "Set.Tolvane", "USBData.Tolvane"}}));

// A new removable drive with its write-protect switch on: nothing can be made on it. Start-up
// says so once, in plain words, before anything else, offers no bug report and writes nothing.
TEST_F(StartupMain, ANewWriteProtectedDriveRunsSayingOnceThatNothingWillBeKept) {
  fake.drives.SetDrive('E', platform::Removable);
  PlaceProgram("E:\\Pexolar");
  fake.fs.SetAttributes("E:\\", platform::Attr::Directory | platform::Attr::ReadOnly);
  ProgramStart &run = NextStart();
  run.messages.Answer(MessageReply::OK);
  run.messages.Answer(MessageAnswer{MessageReply::OK, {"Ada"}, {}});
  run.messages.Answer(MessageReply::OK);

  Main(run.p);

  EXPECT_EQ(Keys(run.messages),
            (QStringList{"MessageDataFolderReadOnly", "MessageGetUserName", "MessageFisrtStart"}));
  EXPECT_EQ(run.p.start.DataFolderReadOnly, -1);
  EXPECT_EQ(run.p.settings.ListWebPath, "E:\\Tolvane\\Tolva Apps\\Pexolar\\ListWeb.Tolvane");
  for (const char *op : {"CreateFolder", "WriteFile"})
    EXPECT_TRUE(fake.fs.PathsOf(op).empty()) << op;
}

TEST_F(StartupMain, ALaterStartBringsTheRunningBarForward) {
  ProgramStart &run = FirstStart();
  run.ui.calls.clear();

  fake.system.KnockFromAnotherInstance();

  EXPECT_EQ(run.ui.calls, QStringList{"BringMainForward"});
}

TEST_F(StartupMain, ALaterStartDuringStartUpBringsNothingForward) {
  // The bar does not exist yet while the name prompt is up.
  ProgramStart &run = FirstStart([this] { fake.system.KnockFromAnotherInstance(); });

  EXPECT_FALSE(run.ui.calls.contains("BringMainForward"));
}

// A copy started in another environment than the one running on the same data: the gate finds
// nothing, the data folder's lock is held. It ends before any data file is read or written.
TEST_F(StartupMain, ACopyFindingItsDataInUseEndsBeforeTouchingAnyDataFile) {
  PlaceProgram("C:\\Pexolar");
  FirstStart();
  fake.system.dataFolderLock = platform::System::DataFolderLock::InUse;
  ProgramStart &run = NextStart();
  run.messages.Answer(MessageReply::OK);

  EXPECT_EQ(EndStatusOf([&] { Main(run.p); }), 0);

  EXPECT_EQ(Keys(run.messages), QStringList{"MessageDataFolderInUse"});
  EXPECT_EQ(fake.system.lockFiles.back(), "C:\\Tolvane\\Tolva Apps\\Pexolar\\Pexolar.lock");
  for (const char *op : {"ReadFile", "WriteFile", "DeleteLeftoverWrites"})
    EXPECT_TRUE(fake.fs.PathsOf(op).empty()) << op;
}

TEST_F(StartupMain, ASecondInstanceEndsAtOnceWithoutTouchingAnything) {
  fake.system.previousInstance = platform::System::PreviousInstance::Activated;
  ProgramStart &run = NextStart();

  EXPECT_EQ(EndStatusOf([&] { Main(run.p); }), 0);

  EXPECT_TRUE(run.messages.shown.empty());
  EXPECT_TRUE(fake.fs.calls.empty());
  EXPECT_TRUE(fake.shell.calls.empty());
  EXPECT_TRUE(run.ui.calls.isEmpty());
  EXPECT_EQ(fake.system.activationTitles, std::vector<QString>{"Pexolar Tolvane"});
  EXPECT_TRUE(fake.system.listeningTitle.isEmpty());
}

struct RefusedCase {
  const char *name;
  std::function<void(FakePlatform &)> arrange;
  const char *key;
};

void PrintTo(const RefusedCase &c, std::ostream *os) { *os << c.name; }

class RefusedStart : public StartupMain, public testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedStart, EndsAfterItsFatalMessageWithNothingWritten) {
  const RefusedCase &c = GetParam();
  c.arrange(fake);
  ProgramStart &run = NextStart();
  run.messages.Answer(MessageReply::OK);

  EXPECT_EQ(EndStatusOf([&] { Main(run.p); }), 0);

  EXPECT_EQ(Keys(run.messages), QStringList{c.key});
  EXPECT_TRUE(fake.fs.PathsOf("CreateFolder").empty());
  EXPECT_TRUE(fake.fs.PathsOf("WriteFile").empty());
  EXPECT_TRUE(fake.shell.calls.empty());
  EXPECT_FALSE(run.ui.calls.contains("LoadWindows starting"));
}

void OnDrive(FakePlatform &f, char letter, int type) {
  f.drives.SetDrive(letter, type);
  f.system.appFolder = QString(letter) + ":\\Pexolar";
  f.fs.PutFile(f.system.appFolder + "\\Pexolar.exe", "program");
}

INSTANTIATE_TEST_SUITE_P(
    Refusals, RefusedStart,
    testing::Values(
        RefusedCase{"SmallScreen",
                    [](FakePlatform &f) {
                      f.system.screenTwips = {860 * 12, 760 * 12};
                    },
                    "MessageSmallScreen"},
        RefusedCase{"ProgramFileRenamed",
                    [](FakePlatform &f) {
                      f.fs.Remove("C:\\Pexolar\\Pexolar.exe");
                      f.fs.PutFile("C:\\Pexolar\\Launcher.exe", "program");
                    },
                    "MessageProgFileNameChanged"},
        RefusedCase{"CdRom", [](FakePlatform &f) { OnDrive(f, 'F', platform::CdRom); },
                    "MessageMediaCDRom"},
        RefusedCase{"NetworkDrive", [](FakePlatform &f) { OnDrive(f, 'N', platform::Network); },
                    "MessageMediaUnknown"},
        RefusedCase{"RamDisk", [](FakePlatform &f) { OnDrive(f, 'R', platform::RamDisk); },
                    "MessageMediaUnknown"},
        // The file-system object failing while the program's folder and drive are found.
        RefusedCase{"ProgramFileCheckFails", [](FakePlatform &f) { f.fs.FailOn("FileExists"); },
                    "MessageNeedSriptRuntime"},
        RefusedCase{"DriveLetterFails", [](FakePlatform &f) { f.fs.FailOn("GetDrive"); },
                    "MessageNeedSriptRuntime"}));

// A row names only what differs from a second start of an unmoved copy on the fixed drive C:,
// its settings on the first theme with the bar always on top, that touches no registry value.
struct LaterStartCase {
  const char *name;
  char letter = 'C'; // drive of both starts
  int type = platform::Fixed;
  const char *movedTo = nullptr; // the second start's folder, nullptr: the same
  int bits = 57;
  int theme = 0;
  QStringList themes = {"ThemeApplyOnMain(0) starting"}; // the themes painted
  bool alwaysOnTop = true;                               // TimerOnTop enabled
  std::vector<QString> regs = {};                        // registry operations
};

void PrintTo(const LaterStartCase &c, std::ostream *os) { *os << c.name; }

class LaterStart : public StartupMain, public testing::WithParamInterface<LaterStartCase> {};

TEST_P(LaterStart, ReadsTheSettingsAndRefreshesTheRunAtStartValueOnlyWhenMoved) {
  const LaterStartCase &c = GetParam();
  if (c.letter != 'C') {
    fake.drives.SetDrive(c.letter, c.type);
  }
  PlaceProgram(QString(c.letter) + ":\\Pexolar");
  const QString setFile = FirstStart().p.settings.SetFilePath;
  fake.fs.PutFile(setFile, SetFile(c.bits, c.theme));
  if (c.movedTo) {
    PlaceProgram(c.movedTo); // the former copy stays where it was
  }

  ProgramStart &run = NextStart();
  Main(run.p);

  // No agreement, no name prompt, no welcome.
  EXPECT_EQ(Keys(run.messages), QStringList{});
  EXPECT_FALSE(run.ui.calls.contains("ShowAgreement"));
  QStringList themes = run.ui.calls.filter("ThemeApplyOnMain");
  EXPECT_EQ(themes, c.themes);
  EXPECT_EQ(run.p.theme.ThemeIndex, c.theme < 7 ? c.theme : 0);
  EXPECT_EQ(run.ui.timerOnTopEnabled, c.alwaysOnTop);
  std::vector<QString> regs;
  for (const auto &call : fake.shell.calls) {
    regs.push_back(call.op);
  }
  EXPECT_EQ(regs, c.regs);
  if (!c.regs.empty()) {
    EXPECT_EQ(fake.shell.registry.at(RunAtStartValueName), QString(c.movedTo) + "\\Pexolar.exe");
  }
}

// The other windows are made when they first show; what their loading read and settled is done
// behind the shown bar, before start-up returns to let a key reach the bar. So is the removal of
// what a cut-off write left.
TEST_F(StartupMain, BehindTheShownBarTheListsAreReadAndTheRememberedFolderSettled) {
  PlaceProgram("C:\\Pexolar");
  const SettingsState &first = FirstStart().p.settings;
  fake.fs.PutFile("C:\\Tools\\Notepad.exe", "program");
  fake.fs.PutFolder("C:\\Apps");
  fake.fs.PutFile(first.ListProgPath, "\"Notepad\",\"C:\\Tools\\Notepad.exe\"\r\n");
  fake.fs.PutFile(first.SetFilePath,
                  "10\r\n57\r\n0\r\n0\r\n\"C:\\Apps\\Gone\"\r\n-1\r\n-1\r\n0\r\n8"
                  "\r\n1\r\n0\r\n");
  const QString cutOff = first.ListProgPath.section('\\', 0, -2) + '\\' +
                         platform::WriteLeftoverName(u"ListProg.Tolvane", u"k3x9q0");
  fake.fs.PutFile(cutOff, "\"Note");

  ProgramStart &run = NextStart();
  Main(run.p);

  const Program &p = run.p;
  EXPECT_TRUE(run.ui.calls.contains("ShowMain starting"));
  EXPECT_EQ(run.ui.programsWhenShown, 0) << "read behind the shown bar";
  EXPECT_EQ(p.lists.ListItem[GroupProgram].Count(), 1);
  EXPECT_EQ(p.settings.BrowseLastFolder, "C:\\Apps") << "saved at exit, the pane opened or not";
  EXPECT_EQ(p.windows.BrowseCurrentFolder, "C:\\Apps");
  EXPECT_EQ(p.windows.QuickGroup, GroupFolder);
  EXPECT_EQ(p.windows.PendingQuickGroup, -1);
  EXPECT_FALSE(fake.fs.HasFile(cutOff));

  // The first key after start-up finds the list read.
  tk::Form bar;
  tk::TextBox command(bar, 0, 0, 1812, 372);
  command.Change = [&] { TextMain_Change(run.p); };
  run.ui.textMain = &command;
  run.ui.onTextMainChange = [&](const QString &text) { command.setText(text); };
  bar.Show();
  tk::test::Type(command, "p-no");
  EXPECT_EQ(command.Text(), "p-Notepad");
}

const std::vector<QString> Refresh{"RegRead", "RegDelete", "RegWrite"};

const LaterStartCase kLaterStarts[] = {
    {.name = "Unchanged", .theme = 3, .themes = {"ThemeApplyOnMain(3) starting"}},
    {.name = "AlwaysOnTopOff", .bits = 25, .alwaysOnTop = false},
    // A theme index outside the seven is read as the first theme.
    {.name = "ThemeOutOfRange", .theme = 9},
    {.name = "MovedWithStartWithWindows", .movedTo = "C:\\Moved", .regs = Refresh},
    {.name = "MovedWithoutStartWithWindows", .movedTo = "C:\\Moved", .bits = 56},
    // On a removable drive the value is left alone, whatever the option says.
    {.name = "MovedOnARemovableDrive",
     .letter = 'E',
     .type = platform::Removable,
     .movedTo = "E:\\Moved"}};

INSTANTIATE_TEST_SUITE_P(Starts, LaterStart, testing::ValuesIn(kLaterStarts));

} // namespace
