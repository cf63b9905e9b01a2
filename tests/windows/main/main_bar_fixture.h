#pragma once
// A program with its real windows on fake platform services: theme 0 built, a 1920 x 1040 pixel
// work area, a desktop with a notification area, and timers that tick only when a test fires
// them. Messages the program shows fail the test unless it answers them (messages.Answer).

#include "core/program.h"
#include "core/startup/startup_steps.h"
#include "core/theme/theme_model.h"
#include "platform/fake/fake_platform.h"
#include "tests/support/message_recorder.h"
#include "windows/program_ui.h"

#include <gtest/gtest.h>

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

class MainBarTest : public ::testing::Test {
protected:
  MainBarTest() {
    tk::TrayIcon::SetAvailableForTest(1);
    SetWorkArea(0, 0, 1920, 1040);
    AtStartDefaultColor(p);
    int t = 0;
    ThemeCreate(p, t);
  }
  ~MainBarTest() override { tk::TrayIcon::SetAvailableForTest(-1); }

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
