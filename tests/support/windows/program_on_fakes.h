#pragma once
// A program with its real windows on fake platform services: theme 0 built, a 1920 x 1040 pixel
// work area, and timers that tick only when the caller fires them. Messages the program shows are
// recorded and answered as queued (messages.Answer); one nobody expected fails the test.

#include "core/program.h"
#include "core/startup/startup_steps.h"
#include "core/theme/theme_model.h"
#include "tests/support/fake/fake_platform.h"
#include "tests/support/fake_folder_reader.h"
#include "tests/support/message_recorder.h"
#include "windows/browse/frm_browse.h"
#include "windows/program_ui.h"

// A work area's edges in pixels.
struct Edges {
  int left;
  int top;
  int right;
  int bottom;
};

// The program's real windows, counting the themes built (each build paints the main bar first).
class CountingProgramUi : public ProgramUi {
public:
  using ProgramUi::ProgramUi;
  void ThemeApplyOnMain(int t) override {
    ++themesBuilt;
    ProgramUi::ThemeApplyOnMain(t);
  }
  int themesBuilt = 0;
};

struct ProgramOnFakes {
  ProgramOnFakes() {
    SetWorkArea(0, 0, 1920, 1040);
    AtStartDefaultColor(p);
    ThemeCreate(p, 0);
  }

  // The work area's edges in pixels.
  void SetWorkArea(int left, int top, int right, int bottom) {
    p.start.WorkAreaLeft = left;
    p.start.WorkAreaTop = top;
    p.start.WorkAreaRight = right;
    p.start.WorkAreaBottom = bottom;
  }
  void SetWorkArea(const Edges &edges) {
    SetWorkArea(edges.left, edges.top, edges.right, edges.bottom);
  }

  // Loads and shows the bar as start-up does, with StartingUp raised: the bar at its stored
  // position (twips), then what the other windows' loading read and settled. Those windows are
  // made the first time they show.
  void Start(int left = 1200, int top = 1200) {
    p.settings.MainLeftSaved = left;
    p.settings.MainTopSaved = top;
    p.start.StartingUp = -1;
    ui.LoadWindows();
    ui.ShowMain();
    AtStartWindowData(p);
    p.start.StartingUp = 0;
  }

  // The program in C:\Pexolar\ beside the Windows folder C:\Windows\; the Add Item pane's lists
  // show what is put through folders.
  void RunFromDriveC(FakeFolderReader &folders) {
    StartupState &s = p.start;
    s.AppFolder = QStringLiteral("C:\\Pexolar\\");
    s.AppExePath = s.AppFolder + QStringLiteral("Pexolar.exe");
    s.WindowsDirPath = QStringLiteral("C:\\Windows\\");
    s.WindowsDirPathLen = static_cast<int>(s.WindowsDirPath.size());
    s.ProgramDriveLetter = QStringLiteral("C");
    s.ProgramDriveLetterUpper = QStringLiteral("C");
    folders.PutFile(s.AppExePath);
    folders.PutFolder(QStringLiteral("C:\\Windows\\System32"));
    w.BrowseFolderReader = &folders;
  }

  void AddItem(int g, const QString &name, const QString &path) {
    p.lists.ListItem.at(static_cast<std::size_t>(g)).Insert(name, path);
  }

  platform::fake::FakePlatform fake;
  platform::Platform services = fake.services();
  Program p{services, ui};
  CountingProgramUi ui{p};
  MessageRecorder messages{p};
  ProgramWindows &w = ui.Windows();
  frmMain &bar = w.Main;
};
