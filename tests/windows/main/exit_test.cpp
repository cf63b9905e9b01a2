// The exit: the bar's position and the files it leaves, over several runs on one desktop.

#include "core/data/data_folders.h"
#include "core/data/settings.h"
#include "core/data/settings_counts.h"
#include "core/lists/launch_list_remove.h"
#include "core/messages/messages.h"
#include "core/program.h"
#include "core/startup/startup_steps.h"
#include "core/theme/theme_model.h"
#include "tests/support/fake/fake_platform.h"
#include "tests/support/message_recorder.h"
#include "windows/choose/frm_choose.h"
#include "windows/main/frm_main.h"
#include "windows/program_ui.h"

#include <gtest/gtest.h>

#include <algorithm>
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

TEST_F(ExitSequence, AnEmptiedListIsWrittenEmptyAndStaysEmpty) {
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
    EXPECT_EQ(Text(second.p.settings.ListWebPath), "");
  }
  ProgramRun third(fake, 0);
  EXPECT_EQ(third.p.lists.ListItem[GroupWebURL].Count(), 0);
  EXPECT_EQ(third.p.lists.ListItem[GroupEmail].Count(), 1);
}

TEST_F(ExitSequence, InPortableModeEachListIsWrittenBeforeTheFileOfItsCount) {
  ProgramRun run(fake, -1);
  run.p.lists.ListItem[GroupFile].Insert("road", "E:\\Docs\\road.txt");
  run.p.lists.USBItem[GroupFile].Insert("road", "E:\\Docs\\road.txt");
  AddFixedDriveFile(run.p, "notes", "C:\\Docs\\notes.txt");
  run.Exit();

  const SettingsState &s = run.p.settings;
  const std::vector<QString> expected{s.ListUSBFilePath, s.USBDataPath, s.ListFilePath,
                                      s.SetFilePath, s.COMDataPath};
  EXPECT_EQ(Written(), expected);
  EXPECT_EQ(Text(s.ListUSBFilePath), "\"road\",\"#:\\Docs\\road.txt\"\r\n");
}

// A run cut off after some of its writes (the program killed between two renames), or one whose
// write the system refuses: at the next start each list is what its own file holds, as it was
// before the run or as the run left it, whatever the counts beside it say. No record the user kept
// is lost, and none the user removed comes back once its list was written.
class CutOffExit : public ::testing::Test {
protected:
  // A removable-drive copy whose first run left items in four lists.
  static void Prepare(platform::fake::FakePlatform &world) {
    for (const char *target : {"C:\\Docs\\notes.txt", "E:\\Docs\\road.txt", "E:\\Docs\\song.txt"})
      world.fs.PutFile(target, "x");
    ProgramRun first(world, -1);
    for (const auto &[name, path] :
         {std::pair{"road", "E:\\Docs\\road.txt"}, std::pair{"song", "E:\\Docs\\song.txt"}}) {
      first.p.lists.ListItem[GroupFile].Insert(name, path);
      first.p.lists.USBItem[GroupFile].Insert(name, path);
    }
    AddFixedDriveFile(first.p, "notes", "C:\\Docs\\notes.txt");
    first.p.lists.ListItem[GroupWebURL].Insert("news", "http://news.example");
    first.p.lists.ListItem[GroupEmail].Insert("me", "me@example.org");
    first.Exit();
  }

  // The lists by the file each is written to.
  static std::map<QString, QStringList> Lists(const Program &p) {
    const auto entries = [](const ListPair &pair) {
      QStringList all;
      for (int i = 0; i < pair.Count(); ++i)
        all << pair.Names.At(i) + "=" + pair.Paths.At(i);
      return all;
    };
    const SettingsState &s = p.settings;
    const ListsState &l = p.lists;
    return {{s.ListUSBFilePath, entries(l.USBItem[GroupFile])},
            {s.ListFilePath, entries(l.HDDItem[GroupFile])},
            {s.ListMailPath, entries(l.ListItem[GroupEmail])},
            {s.ListWebPath, entries(l.ListItem[GroupWebURL])}};
  }

  // The run under test removes an item, adds one, empties a list and leaves one as it was, then
  // exits, while the system refuses every write of the files named. Each refusal is told in plain
  // words, never as a bug. Gives the paths of the files written, in the order of their first write.
  std::vector<QString> RunAndExit(platform::fake::FakePlatform &world,
                                  const std::vector<QString> &failing) {
    ProgramRun run(world, -1);
    before = Lists(run.p);
    for (const QString &path : failing)
      world.fs.RefuseWrites("No space left on device", path);
    run.messages.AnswerEvery(MessageReply::OK);
    EXPECT_TRUE(RemoveListedItem(run.p, GroupFile, "road", "E:\\Docs\\road.txt"));
    run.p.lists.ListItem[GroupWebURL].Insert("blog", "http://blog.example");
    RemoveAllListed(run.p, GroupEmail);
    after = Lists(run.p);
    run.Exit();
    world.fs.AcceptWrites();
    std::vector<QString> tried;
    for (const QString &path : world.fs.PathsOf("WriteFile")) {
      if (std::find(tried.begin(), tried.end(), path) == tried.end())
        tried.push_back(path);
    }
    for (const ShownMessage &shown : run.messages.shown)
      EXPECT_FALSE(shown.key.startsWith("Pexolar:Bug:")) << shown.key.toStdString();
    EXPECT_EQ(run.messages.shown.empty(), failing.empty());
    return tried;
  }

  // The next start reads each list as the run left it where its file was written, else as before.
  void ExpectNextStartReads(platform::fake::FakePlatform &world,
                            const std::vector<QString> &written) {
    ProgramRun next(world, -1);
    EXPECT_TRUE(next.messages.shown.empty());
    for (const auto &[file, lists] : Lists(next.p)) {
      SCOPED_TRACE(file.toStdString());
      const bool saved = std::find(written.begin(), written.end(), file) != written.end();
      EXPECT_EQ(lists, saved ? after.at(file) : before.at(file));
    }
  }

  // The whole exit's writes, in order.
  std::vector<QString> AllWrites() {
    platform::fake::FakePlatform world;
    Prepare(world);
    return RunAndExit(world, {});
  }

  std::map<QString, QStringList> before;
  std::map<QString, QStringList> after;
};

TEST_F(CutOffExit, AfterAnyNumberOfItsWritesEachListIsOldOrNewAsItsOwnFileIs) {
  const std::vector<QString> writes = AllWrites();
  ASSERT_GE(writes.size(), 5u);
  for (std::size_t done = 0; done <= writes.size(); ++done) {
    SCOPED_TRACE("killed after write " + std::to_string(done));
    const auto cut = writes.begin() + static_cast<std::ptrdiff_t>(done);
    platform::fake::FakePlatform world;
    Prepare(world);
    RunAndExit(world, {cut, writes.end()});
    ExpectNextStartReads(world, {writes.begin(), cut});
  }
}

TEST_F(CutOffExit, WhicheverOfItsWritesFailsEachListIsOldOrNewAsItsOwnFileIs) {
  const std::vector<QString> writes = AllWrites();
  for (const QString &failed : writes) {
    SCOPED_TRACE("failed: " + failed.toStdString());
    platform::fake::FakePlatform world;
    Prepare(world);
    RunAndExit(world, {failed});
    std::vector<QString> written = writes;
    std::erase(written, failed);
    ExpectNextStartReads(world, written);
  }
}

// The name change writes the family file at once; when the system refused that write, the exit
// writes it, after everything else.
TEST_F(ExitSequence, ANameTheFamilyFileCouldNotTakeIsWrittenLastAtExit) {
  ProgramRun run(fake, 0);
  AddFixedDriveFile(run.p, "notes", "C:\\Docs\\notes.txt");
  const QString family = run.p.settings.FamilyFilePath;
  fake.fs.RefuseWrites("Permission denied", family);
  run.messages.Answer({MessageReply::OK, {"Ann", "", ""}, {}});
  run.messages.Answer(MessageReply::OK);
  run.p.message.MessageKey = "MessageChangeUserName";
  MessageProcess(run.p);
  ASSERT_EQ(run.messages.shown.size(), 2u);
  EXPECT_EQ(run.messages.shown[1].key, "MessageFileNotSaved");
  ASSERT_FALSE(fake.fs.HasFile(family));

  fake.fs.AcceptWrites();
  fake.fs.calls.clear();
  run.Exit();
  ASSERT_FALSE(Written().empty());
  EXPECT_EQ(Written().back(), family);
  EXPECT_TRUE(Text(family).contains("\"Ann\"")) << Text(family).toStdString();
}

// The exit names every file it could not write in one message, and none as a bug; at the end of
// the desktop session no message waits for a reply.
TEST_F(ExitSequence, OneMessageNamesEveryFileTheExitCouldNotWrite) {
  for (const bool sessionEnds : {false, true}) {
    SCOPED_TRACE(sessionEnds);
    platform::fake::FakePlatform world;
    world.fs.PutFile("C:\\Docs\\notes.txt", "notes");
    ProgramRun run(world, 0);
    AddFixedDriveFile(run.p, "notes", "C:\\Docs\\notes.txt");
    run.p.lists.ListItem[GroupWebURL].Insert("news", "http://news.example");
    world.fs.RefuseWrites("No space left on device");
    if (!sessionEnds)
      run.messages.Answer(MessageReply::OK);
    frmMain &bar = run.ui.Windows().Main;
    EXPECT_THROW(sessionEnds ? bar.EndWithSession() : bar.PictureExit_Click(), platform::Ended);
    ASSERT_EQ(run.messages.shown.size(), sessionEnds ? 0u : 1u);
    if (sessionEnds)
      continue;
    const ShownMessage &shown = run.messages.shown[0];
    EXPECT_EQ(shown.key, "MessageFilesNotSavedAtExit");
    const SettingsState &s = run.p.settings;
    for (const QString &file : {s.ListFilePath, s.ListWebPath, s.SetFilePath, s.COMDataPath})
      EXPECT_TRUE(shown.text.contains(file + "\r\n(No space left on device)"))
          << file.toStdString();
  }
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
