// The exit: the bar's position and the files it leaves, over several runs on one desktop.

#include "core/data/data_folders.h"
#include "core/data/settings.h"
#include "core/data/settings_counts.h"
#include "core/messages/messages.h"
#include "core/program.h"
#include "core/startup/startup_steps.h"
#include "core/theme/theme_model.h"
#include "platform/fake/fake_platform.h"
#include "tests/support/message_recorder.h"
#include "windows/choose/frm_choose.h"
#include "windows/program_ui.h"

#include <gtest/gtest.h>

#include <map>

namespace {

// One run of the program: its folders laid out, its settings files read, the bar loaded and
// shown, and what the other windows' loading read (the lists).
struct ProgramRun {
  ProgramRun(platform::fake::FakePlatform &fake, int removable)
      : services(fake.services()), p(services, ui), ui(p) {
    fake.drives.SetDrive('E', platform::Removable);
    StartupState &s = p.start;
    s.RunningFromRemovable = removable;
    s.SystemDriveRoot = "C:\\";
    s.ProgramDriveRoot = removable ? "E:\\" : "C:\\";
    s.ProgramDriveLetter = removable ? "E" : "C";
    s.ProgramDriveLetterUpper = s.ProgramDriveLetter;
    s.ComputerName = "OFFICE";
    s.AppFolder = s.ProgramDriveRoot + "Pexolar\\";
    s.AppExePath = s.AppFolder + "Pexolar.exe";
    s.WorkAreaRight = 1920;
    s.WorkAreaBottom = 1040;
    fake.fs.PutFile(s.AppExePath, "program");
    AtStartSetFileFolder(p, removable);
    ControlDataGet(p, removable);
    ControlComDataGet(p);
    if (removable)
      ControlUSBDataGet(p);
    AtStartDefaultColor(p);
    ui.LoadWindows();
    int t = 0;
    ThemeCreate(p, t);
    ui.ShowMain();
    AtStartWindowData(p);
    fake.fs.calls.clear();
  }

  void Exit() { EXPECT_THROW(ui.Windows().Main.PictureExit_Click(), platform::Ended); }

  platform::Platform services;
  Program p;
  ProgramUi ui;
  MessageRecorder messages{p};
};

class ExitSequence : public ::testing::Test {
protected:
  ExitSequence() {
    fake.fs.PutFile("C:\\Docs\\notes.txt", "notes");
    fake.fs.PutFile("E:\\Docs\\road.txt", "road");
  }

  // The paths written since the run started, in order.
  std::vector<QString> Written() const { return fake.fs.PathsOf("WriteFile"); }
  QString Text(const QString &path) const { return fake.fs.Text(path); }

  platform::fake::FakePlatform fake;
};

void AddFixedDriveFile(Program &p, const QString &name, const QString &path) {
  p.lists.ListItem[GroupFile].Insert(name, path);
  p.lists.HDDItem[GroupFile].Insert(name, path);
}

TEST_F(ExitSequence, StoresThePositionAndTheListsAndReadsThemBackNextRun) {
  {
    ProgramRun first(fake, 0);
    AddFixedDriveFile(first.p, "notes", "C:\\Docs\\notes.txt");
    first.p.lists.ListItem[GroupWebURL].Insert("news", "http://news.example");
    first.ui.Windows().Main.Move(3000, 4000);
    first.Exit();
    EXPECT_EQ(first.p.settings.MainLeftSaved, 3000);
    EXPECT_EQ(first.p.settings.MainTopSaved, 4000);
    EXPECT_EQ(Text(first.p.settings.ListFilePath), "\"notes\",\"C:\\Docs\\notes.txt\"\r\n");
    EXPECT_EQ(Text(first.p.settings.ListWebPath), "\"news\",\"http://news.example\"\r\n");
  }
  ProgramRun second(fake, 0);
  EXPECT_EQ(second.ui.Windows().Main.Left(), 3000);
  EXPECT_EQ(second.ui.Windows().Main.Top(), 4000);
  EXPECT_EQ(second.p.lists.ListItem[GroupFile].Count(), 1);
  EXPECT_EQ(second.p.lists.ListItem[GroupWebURL].Count(), 1);
  EXPECT_EQ(second.ui.Windows().Choose().ComboListItemName[GroupWebURL].List(0), "news");
}

TEST_F(ExitSequence, ARunThatChangedNothingRewritesNothing) {
  std::map<QString, QString> before;
  {
    ProgramRun first(fake, 0);
    AddFixedDriveFile(first.p, "notes", "C:\\Docs\\notes.txt");
    first.p.lists.ListItem[GroupEmail].Insert("me", "me@example.org");
    first.Exit();
    for (const QString &path : fake.fs.PathsOf("WriteFile"))
      before[path] = Text(path);
  }
  ProgramRun second(fake, 0);
  second.Exit();
  const SettingsState &s = second.p.settings;
  for (const QString &path : Written()) {
    EXPECT_TRUE(path == s.ListFilePath || path == s.ListMailPath)
        << path.toStdString() << " was written";
    EXPECT_EQ(Text(path), before[path]) << path.toStdString();
  }
}

TEST_F(ExitSequence, AnEmptiedListKeepsItsOldFileAndIsCountedMinusOne) {
  {
    ProgramRun first(fake, 0);
    first.p.lists.ListItem[GroupWebURL].Insert("news", "http://news.example");
    first.p.lists.ListItem[GroupEmail].Insert("me", "me@example.org");
    first.Exit();
  }
  {
    ProgramRun second(fake, 0);
    second.p.lists.ListItem[GroupWebURL].Clear();
    second.Exit();
    EXPECT_EQ(second.p.settings.LastIndexWeb, -1);
    EXPECT_EQ(Text(second.p.settings.ListWebPath), "\"news\",\"http://news.example\"\r\n");
    for (const QString &path : Written())
      EXPECT_NE(path, second.p.settings.ListWebPath);
  }
  ProgramRun third(fake, 0);
  EXPECT_EQ(third.p.lists.ListItem[GroupWebURL].Count(), 0);
  EXPECT_EQ(third.p.lists.ListItem[GroupEmail].Count(), 1);
}

TEST_F(ExitSequence, InPortableModeTheRemovableDriveFilesAreWrittenFirst) {
  ProgramRun run(fake, -1);
  run.p.lists.ListItem[GroupFile].Insert("road", "E:\\Docs\\road.txt");
  run.p.lists.USBItem[GroupFile].Insert("road", "E:\\Docs\\road.txt");
  AddFixedDriveFile(run.p, "notes", "C:\\Docs\\notes.txt");
  run.Exit();

  const SettingsState &s = run.p.settings;
  const std::vector<QString> expected{s.USBDataPath, s.ListUSBFilePath, s.SetFilePath,
                                      s.COMDataPath, s.ListFilePath};
  EXPECT_EQ(Written(), expected);
  EXPECT_EQ(Text(s.ListUSBFilePath), "\"road\",\"#:\\Docs\\road.txt\"\r\n");
}

// The name change writes the family file at once; when that write failed, the exit writes it,
// after everything else.
TEST_F(ExitSequence, ANameTheFamilyFileCouldNotTakeIsWrittenLastAtExit) {
  ProgramRun run(fake, 0);
  AddFixedDriveFile(run.p, "notes", "C:\\Docs\\notes.txt");
  const QString family = run.p.settings.FamilyFilePath;
  fake.fs.FailOn("WriteFile", family);
  run.messages.Answer({MessageReply::OK, {"Ann", "", ""}, {}});
  run.messages.Answer(MessageReply::Cancel); // no bug report
  run.p.message.MessageKey = "MessageChangeUserName";
  MessageProcess(run.p);
  ASSERT_EQ(run.messages.shown.size(), 2u);
  EXPECT_EQ(run.messages.shown[1].key, "Pexolar:Bug:FamAASaveFamilyInfo");
  ASSERT_FALSE(fake.fs.HasFile(family));

  fake.fs.ClearFailures();
  fake.fs.calls.clear();
  run.Exit();
  ASSERT_FALSE(Written().empty());
  EXPECT_EQ(Written().back(), family);
  EXPECT_TRUE(Text(family).contains("\"Ann\"")) << Text(family).toStdString();
}

TEST_F(ExitSequence, ClosingTheBarFromTheWindowManagerRunsTheExitOnce) {
  ProgramRun run(fake, 0);
  frmMain &bar = run.ui.Windows().Main;
  EXPECT_THROW(bar.Unload(), platform::Ended);
  const std::size_t writes = Written().size();
  EXPECT_GT(writes, 0u);
  bar.Unload(); // a second close while the first is under way does nothing
  EXPECT_EQ(Written().size(), writes);
}

} // namespace
