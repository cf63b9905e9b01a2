// Opening an entry from the Launch List pane: each group's target reaches the launcher as it
// stands, after the pane closed itself and the bar went back to its place.

#include "core/messages/messages.h"
#include "tests/windows/choose/launch_list_fixture.h"
#include "windows/choose/frm_choose.h"

#include <ostream>

namespace {

// One group's entry and the single launcher call that opening it must make.
struct OpenCase {
  int group;
  const char *name;
  const char *path;
  platform::fake::Call call;
};

// Lets the test framework print a case by its entry name.
std::ostream &operator<<(std::ostream &out, const OpenCase &c) { return out << c.name; }

// What the program looked like while the launcher opened the target.
struct AtTheCall {
  // Each default differs from the value the test expects, so a launcher that is never called fails
  // every check on this snapshot.
  bool paneShown = true;
  int openPane = 0;
  int barTop = 0;
  int mainTopBeforePane = 0;
  bool timerOnTop = false;
};

// Records the program's state at the moment the launcher is called, not after it returns.
class OpenByGroup : public LaunchListTest, public ::testing::WithParamInterface<OpenCase> {
protected:
  OpenByGroup() {
    // A work area too short for the pane either side: opening it moves the bar to the top.
    SetWorkArea(0, 0, 1920, 1040);
    // With always on top set, the bar's on-top timer is expected to be running again by the time
    // the target opens.
    p.settings.OptionAlwaysOnTop = 1;
    fake.launcher.whileOpening = [this](const QString &) {
      at.paneShown = c().Visible();
      at.openPane = p.windows.OpenPaneIndex;
      at.barTop = bar.Top();
      at.mainTopBeforePane = p.windows.MainTopBeforePane;
      at.timerOnTop = bar.TimerOnTop.Enabled();
    };
  }
  AtTheCall at;
};

TEST_P(OpenByGroup, OpensTheTargetWithThePaneClosedAndTheBarBack) {
  const OpenCase &k = GetParam();
  // Each case's name sorts before "Other", and opening selects the first entry, so the case's own
  // entry is the one opened.
  List(k.group, "Other", "C:\\Other");
  List(k.group, k.name, k.path);
  Start(3000, 3361);
  Reopen();
  ASSERT_EQ(bar.Top(), 0);
  // The group's page is shown first; a press through the desktop reaches only a visible button.
  tk::test::Click(c().ImageShowList[k.group]);

  tk::test::Click(c().ImageListOpen[k.group]);

  // Exactly one call, carrying the target with any group-specific form it takes.
  EXPECT_EQ(fake.launcher.calls, std::vector<platform::fake::Call>{k.call});
  EXPECT_FALSE(at.paneShown);
  EXPECT_EQ(at.openPane, -1);
  EXPECT_EQ(at.barTop, 3361);
  EXPECT_EQ(at.mainTopBeforePane, -1);
  EXPECT_TRUE(at.timerOnTop);
  EXPECT_TRUE(messages.shown.empty());
}

// Folders go through explorer under the fixture's Windows directory, email addresses gain
// "mailto:", and a URL with a space passes as it stands.
INSTANTIATE_TEST_SUITE_P(
    LaunchList, OpenByGroup,
    ::testing::Values(
        OpenCase{
            GroupFile, "Notes", "C:\\My Docs\\notes.txt", {"ShellOpen", "C:\\My Docs\\notes.txt"}},
        OpenCase{GroupFolder,
                 "Docs",
                 "C:\\My Docs",
                 {"StartCommandLine", "C:\\Windows\\explorer.exe C:\\My Docs"}},
        OpenCase{GroupProgram, "Calc", "C:\\Tools\\calc.exe", {"ShellOpen", "C:\\Tools\\calc.exe"}},
        OpenCase{GroupEmail, "Ann", "ann@example.org", {"ShellOpen", "mailto:ann@example.org"}},
        OpenCase{GroupWebURL,
                 "News",
                 "http://news.example/a b",
                 {"ShellOpen", "http://news.example/a b"}}),
    [](const ::testing::TestParamInfo<OpenCase> &param) { return std::string(param.param.name); });

// With the fake ShellOpen returning 5, the program is named in a message only after the pane has
// closed.
TEST_F(LaunchListTest, AProgramThatWillNotStartIsNamedAfterThePaneClosed) {
  List(GroupProgram, "Calc", "C:\\Tools\\calc.exe");
  OpenPane();
  fake.launcher.shellOpenResult = 5;
  messages.Answer(MessageReply::OK);

  tk::test::Click(c().ImageListOpen[GroupProgram]);

  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].key, "MessageProgramNotStarted");
  EXPECT_TRUE(messages.shown[0].text.contains("C:\\Tools\\calc.exe"));
  EXPECT_FALSE(c().Visible());
  EXPECT_EQ(p.windows.OpenPaneIndex, -1);
}

// The handlers are called directly, so the empty selection alone has to stop the open and the
// rename.
TEST_F(LaunchListTest, OpenAndRenameDoNothingWithoutASelectedEntry) {
  List(GroupProgram, "Calc", "C:\\Tools\\calc.exe");
  OpenPane();
  c().ComboListItemName[GroupProgram].setListIndex(-1);

  c().ImageListOpen_Click(GroupProgram);
  c().ImageListRename_Click(GroupProgram);

  EXPECT_TRUE(fake.launcher.calls.empty());
  EXPECT_TRUE(c().Visible());
  EXPECT_FALSE(c().FrameListRename[GroupProgram].Visible());
}

} // namespace
