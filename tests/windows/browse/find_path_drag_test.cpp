// Finding a running program's path by dragging from the find-path button onto its window: the
// faces, capture, pointer and timer of the drag, what the release fills in or reports, and the
// failures of the press and the release.

#include "tests/support/toolkit_driver.h"
#include "tests/windows/browse/browse_fixture.h"
#include "windows/browse/frm_browse.h"

#include <QCursor>

namespace {

// Mouse button values passed to Press and Release.
constexpr int Left = 1;
constexpr int Right = 2;

// The desktop the fake probe shows: windows owned by processes with executables.
constexpr platform::System::WindowHandle OwnWindow = 0x100;
// HiddenExeWindow and EndedProcessWindow map to pids that have neither a process entry nor an
// executable path; ClosedWindow maps to no pid at all.
constexpr platform::System::WindowHandle ToolWindow = 0x200;
constexpr platform::System::WindowHandle HiddenExeWindow = 0x300;
constexpr platform::System::WindowHandle EndedProcessWindow = 0x400;
constexpr platform::System::WindowHandle ClosedWindow = 0x500;
constexpr int OwnPid = 100, ToolPid = 200, HiddenExePid = 300, EndedPid = 400;

class FindPathDragTest : public BrowsePaneTest {
protected:
  FindPathDragTest() {
    platform::fake::FakeSystem &system = fake.system;
    // Three processes, so the snapshot taken at the press has a ProcessCount of 3.
    system.processes = {
        {1, 0, 1, "init"}, {OwnPid, 1, 3, "Pexolar.exe"}, {ToolPid, 1, 1, "Tool.exe"}};
    system.windowProcesses = {{OwnWindow, OwnPid},
                              {ToolWindow, ToolPid},
                              {HiddenExeWindow, HiddenExePid},
                              {EndedProcessWindow, EndedPid}};
    // The own process's path is the app's own, which the OwnWindow case expects to be
    // "C:\Pexolar\Pexolar.exe".
    system.executablePaths = {{OwnPid, p.start.AppExePath}, {ToolPid, "C:\\Apps\\Tool.exe"}};
    // Every test starts with Add Item open on the Program type, the only type that enables the
    // find-path button.
    Open(0);
    ChooseType(AddTypeProgram);
  }

  // A tick of the drag's timer with the cursor over the window.
  void TickOver(platform::System::WindowHandle window) {
    // TickOver sets the window the fake reports under the cursor, then fires the drag's timer
    // once, as a real tick would.
    fake.system.windowAtPoint = window;
    browse().TimerFindPath.Fire();
  }

  // The drag's state, as the idle pane has it or as a drag under way has it.
  void ExpectIdle() {
    // Idle means no active drag flag, timer off, default pointer, no capture, and the process
    // snapshot emptied back to 0.
    EXPECT_EQ(browse().FindPath.FindDragActive, 0);
    EXPECT_FALSE(browse().TimerFindPath.Enabled());
    EXPECT_EQ(browse().MousePointer(), tk::vbDefault);
    EXPECT_EQ(tk::GetCapture(), nullptr);
    EXPECT_EQ(browse().FindPath.ProcessCount, 0);
  }
  void ExpectDragging() {
    // A drag under way has the flag at -1, the timer running, the no-drop pointer and the mouse
    // captured by the find-path button.
    EXPECT_EQ(browse().FindPath.FindDragActive, -1);
    EXPECT_TRUE(browse().TimerFindPath.Enabled());
    EXPECT_EQ(browse().MousePointer(), tk::vbNoDrop);
    EXPECT_EQ(tk::GetCapture(), browse().PictureFindPath.hWnd());
  }

  // The keys of the messages shown so far.
  QStringList ShownKeys() const {
    QStringList keys;
    for (const ShownMessage &message : messages.shown)
      keys << message.key;
    return keys;
  }

  frmBrowse &b() { return browse(); }
};

TEST_F(FindPathDragTest, DragOntoAWindowFillsThePathWithItsProgramAndFocusesTheName) {
  const ThemeState &theme = p.theme;
  ExpectIdle();
  tk::test::Press(b().PictureFindPath);
  ExpectDragging();
  EXPECT_EQ(b().PictureFindPath.Picture(), theme.PicMidUp[ButtonRed]);
  // Before any tick no window is known, so WindowUnderCursor is 0.
  EXPECT_EQ(b().FindPath.WindowUnderCursor, 0u);
  // The process list as it was at the press.
  ASSERT_EQ(b().FindPath.ProcessCount, 3);
  EXPECT_EQ(b().FindPath.ProcessIds[2], OwnPid);
  EXPECT_TRUE(b().FindPath.ProcessExeNames[3].startsWith(QStringLiteral("Tool.exe")));

  // The cursor is placed at (640, 300), and the probe's record shows each tick asks about the
  // cursor's own position.
  QCursor::setPos(640, 300);
  TickOver(OwnWindow);
  // The last tick wins: ToolWindow replaces OwnWindow as the window under the cursor.
  TickOver(ToolWindow);
  EXPECT_EQ(fake.system.pointsProbed.back(), QPoint(640, 300));
  EXPECT_EQ(b().FindPath.WindowUnderCursor, ToolWindow);
  ExpectDragging();

  tk::test::Release(b().PictureFindPath);
  ExpectIdle();
  EXPECT_EQ(b().PictureFindPath.Picture(), theme.PicMidUp[ButtonGreen]);
  EXPECT_EQ(b().TextAddPath.Text(), "C:\\Apps\\Tool.exe");
  EXPECT_TRUE(b().TextAddName.Enabled());
  EXPECT_TRUE(b().TextAddName.HasFocus());
  EXPECT_TRUE(messages.shown.empty());
}

// Each case names the test, gives the window under the cursor at the last tick (0 for no tick),
// and the path expected, or nullptr for the not-found message.
struct ProbeCase {
  const char *what;
  platform::System::WindowHandle window; // under the cursor at the last tick
  const char *path;                      // filled in; nullptr: "MessageExePathNotFound"
};

class ReleaseProbe : public FindPathDragTest, public ::testing::WithParamInterface<ProbeCase> {};

TEST_P(ReleaseProbe, FillsTheWindowsProgramOrSaysItWasNotFound) {
  const ProbeCase c = GetParam();
  // The OK answer is queued only when the not-found message is expected.
  if (!c.path)
    messages.Answer(MessageReply::OK);
  tk::test::Press(b().PictureFindPath);
  if (c.window != 0)
    TickOver(c.window);
  tk::test::Release(b().PictureFindPath);

  ExpectIdle();
  EXPECT_EQ(b().PictureFindPath.Picture(), p.theme.PicMidUp[ButtonGreen]);
  if (c.path) {
    EXPECT_EQ(b().TextAddPath.Text(), c.path);
    EXPECT_TRUE(b().TextAddName.HasFocus());
    EXPECT_TRUE(messages.shown.empty());
  } else {
    EXPECT_EQ(ShownKeys(), QStringList{"MessageExePathNotFound"});
    EXPECT_EQ(b().TextAddPath.Text(), "");
    EXPECT_FALSE(b().TextAddName.Enabled());
  }
}

// Only windows whose pid has an executable path give one; the other three windows and a release
// with no tick all give MessageExePathNotFound and leave the path empty.
INSTANTIATE_TEST_SUITE_P(
    FindPath, ReleaseProbe,
    ::testing::Values(ProbeCase{"OwnWindow", OwnWindow, "C:\\Pexolar\\Pexolar.exe"},
                      ProbeCase{"AnotherProcess", ToolWindow, "C:\\Apps\\Tool.exe"},
                      ProbeCase{"UnreadableExe", HiddenExeWindow, nullptr},
                      ProbeCase{"VanishedPid", EndedProcessWindow, nullptr},
                      ProbeCase{"ClosedWindow", ClosedWindow, nullptr},
                      ProbeCase{"ReleaseBeforeAnyTick", 0, nullptr}),
    [](const auto &row) { return std::string(row.param.what); });

// While a drag is under way, a second press with the right button only shows the pressed face, and
// the release of either button ends the drag.
TEST_F(FindPathDragTest, SecondPressDuringADragOnlyShowsThePressedFaceAndEitherButtonEndsIt) {
  tk::test::Press(b().PictureFindPath, Left);
  TickOver(ToolWindow);
  // Emptying the fake's process list shows whether the second press takes a new snapshot; the
  // count staying at 3 shows it does not.
  fake.system.processes.clear();
  tk::test::Press(b().PictureFindPath, Right);
  EXPECT_EQ(b().PictureFindPath.Picture(), p.theme.PicMidDown);
  ExpectDragging();
  EXPECT_EQ(b().FindPath.ProcessCount, 3) << "the list of the first press";
  EXPECT_EQ(b().FindPath.WindowUnderCursor, ToolWindow);
  // Ticks still track the window under the cursor during the second press, so the release reads
  // OwnWindow.
  TickOver(OwnWindow);
  EXPECT_EQ(b().PictureFindPath.Picture(), p.theme.PicMidDown) << "until the release";

  tk::test::Release(b().PictureFindPath, Right);
  ExpectIdle();
  EXPECT_EQ(b().PictureFindPath.Picture(), p.theme.PicMidUp[ButtonGreen]);
  EXPECT_EQ(b().TextAddPath.Text(), p.start.AppExePath);
}

// processListBreaks makes the snapshot fail at the press. The bug message FindExecutableDown is
// shown, the pointer, capture, timer and flag are left idle, and the red face set before the
// failure stays.
TEST_F(FindPathDragTest, FailedPressIsReportedAndStartsNoDragTillTheNextPress) {
  fake.system.processListBreaks = true;
  messages.Answer(MessageReply::Cancel); // no bug report
  tk::test::Press(b().PictureFindPath);
  EXPECT_EQ(ShownKeys(), QStringList{"Bug-Pexolar-FindExecutableDown"});
  EXPECT_EQ(b().PictureFindPath.Picture(), p.theme.PicMidUp[ButtonRed])
      << "stopped where it failed";
  EXPECT_EQ(b().FindPath.FindDragActive, 0);
  EXPECT_FALSE(b().TimerFindPath.Enabled());
  EXPECT_EQ(b().MousePointer(), tk::vbDefault);
  EXPECT_EQ(tk::GetCapture(), nullptr);
  // The button's release went to the message, as the person's does.
  tk::test::Release(b().PictureFindPath);
  EXPECT_EQ(ShownKeys(), QStringList{"Bug-Pexolar-FindExecutableDown"});

  // Once the fake works again, the next press starts a normal drag.
  fake.system.processListBreaks = false;
  tk::test::Press(b().PictureFindPath);
  ExpectDragging();
  TickOver(ToolWindow);
  tk::test::Release(b().PictureFindPath);
  ExpectIdle();
  EXPECT_EQ(b().PictureFindPath.Picture(), p.theme.PicMidUp[ButtonGreen]);
  EXPECT_EQ(b().TextAddPath.Text(), "C:\\Apps\\Tool.exe");
}

// With executablePathFails set, the release reports FindExecutableUp, yet ends the drag as a good
// release would, green face included, and leaves the path empty.
TEST_F(FindPathDragTest, FailedReleaseIsReportedWithTheDragEndedAndTheMouseFree) {
  tk::test::Press(b().PictureFindPath);
  TickOver(ToolWindow);
  fake.system.executablePathFails = true;
  messages.Answer(MessageReply::Cancel);
  tk::test::Release(b().PictureFindPath);
  EXPECT_EQ(ShownKeys(), QStringList{"Bug-Pexolar-FindExecutableUp"});
  EXPECT_EQ(b().FindPath.FindDragActive, 0);
  EXPECT_FALSE(b().TimerFindPath.Enabled());
  EXPECT_EQ(b().MousePointer(), tk::vbDefault);
  EXPECT_EQ(tk::GetCapture(), nullptr);
  EXPECT_EQ(b().PictureFindPath.Picture(), p.theme.PicMidUp[ButtonGreen]);
  EXPECT_EQ(b().TextAddPath.Text(), "");
}

TEST_F(FindPathDragTest, ButtonOfAnyOtherTypeTakesNoPress) {
  // For each of the other four types the button is disabled: press and release probe no point,
  // show no message and keep the disabled face.
  for (int type : {AddTypeFile, AddTypeFolder, AddTypeEmail, AddTypeWebURL}) {
    SCOPED_TRACE(type);
    ChooseType(type);
    ASSERT_FALSE(b().PictureFindPath.Enabled());
    tk::test::Press(b().PictureFindPath);
    tk::test::Release(b().PictureFindPath);
    ExpectIdle();
    EXPECT_EQ(b().PictureFindPath.Picture(), p.theme.PicMidDisabled);
    EXPECT_TRUE(fake.system.pointsProbed.empty());
    EXPECT_TRUE(messages.shown.empty());
  }
}

TEST_F(FindPathDragTest, DraggedProgramIsAddedToTheProgramList) {
  // Tool.exe is put in the fake folders before the drag, which then fills the path from
  // ToolWindow.
  folders.PutFile("C:\\Apps\\Tool.exe");
  tk::test::Press(b().PictureFindPath);
  TickOver(ToolWindow);
  tk::test::Release(b().PictureFindPath);
  // Enter typed after the name adds the item, with the dragged path, to the program list.
  tk::test::Type(b().TextAddName, "Tool\r");

  const ListPair &programs = p.lists.ListItem[GroupProgram];
  ASSERT_EQ(programs.Count(), 1);
  EXPECT_EQ(programs.Names.At(0), "Tool");
  EXPECT_EQ(programs.Paths.At(0), "C:\\Apps\\Tool.exe");
  EXPECT_TRUE(messages.shown.empty());
}

} // namespace
