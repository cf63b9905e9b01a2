/*
 * Checks that the Launch List pane opens one item and removes another, and that the list files
 * keep every other entry unchanged. The test writes the list and settings files, starts the
 * program to its bar, and opens the pane from the bar's button. It then picks the web group and
 * presses Open, and expects the opener to receive exactly the first web address. It then reopens
 * the pane, presses Remove and confirms with Yes. After the exit it compares each list file byte
 * for byte.
 */
#include "tests/e2e/bar_session.h"
#include "tests/e2e/saved_data.h"

namespace e2e {
namespace {

// Controls in twips from the pane window's top-left corner: the Launch List panel lies at 120,
// the group menu at 720 in it, a group page at 3000 and the question frame at 7080.
constexpr int ButtonSize = 168;
constexpr int PanelLeft = 120, PanelTop = 120;
// 120 + 120 + 240 = 480 twips from the pane's left edge.
constexpr int GroupButtonLeft = PanelLeft + 120 + 240;
// 120 + 720 + 1320 = 2160 twips down, inside the group menu.
constexpr int WebUrlRowTop = PanelTop + 720 + 1320;
constexpr int PageButtonLeft = PanelLeft + 120 + 120;
// Open lies at 120 + 3000 + 1440 = 4560 twips down, and Remove below it at 5880.
constexpr int OpenTop = PanelTop + 3000 + 1440;
constexpr int RemoveTop = PanelTop + 3000 + 2760;
// The question's Yes button lies at 120 + 7080 + 840 = 8040 twips down.
constexpr int YesLeft = PanelLeft + 120 + 120, YesTop = PanelTop + 7080 + 840;
// The bar's Launch List button PictureMenu(2), inside PictureBackMain at 600.
constexpr int LaunchListButtonLeft = 600 + 2760, LaunchListButtonTop = 30, BarButtonSize = 235;

// Kept as constants so that the files read after the exit can be compared with exactly what was
// written.
const QByteArray FileList = CrLfLines({R"("Readme","C:\Docs\readme.txt")"});
// The query's ? and & must reach the opener untouched, because the opener record is compared with
// this exact text.
const QByteArray WebList = CrLfLines(
    {R"("Atlas","http://atlas.example/maps?q=a&z=1")", R"("News","http://news.example/")"});
// The second program entry, which is the only one the program list should hold after the first
// entry is removed.
const QByteArray ProgramKept = R"("Notes","C:\Apps\notes.txt")";

class LaunchList : public BarTest {
protected:
  // Must run before the program starts, which reads these files then; each list entry points at a
  // file that exists on drive C.
  void PrepareLists() {
    WriteFile(DriveC() + "/Docs/readme.txt", "read me\n");
    WriteFile(DriveC() + "/Tools/calc.exe", "#!/bin/sh\n");
    WriteFile(DriveC() + "/Apps/notes.txt", "notes\n");
    WriteFile(FixedDataFolder() + "/ListFile.Tolvane", FileList);
    WriteFile(FixedDataFolder() + "/ListProg.Tolvane",
              CrLfLines({R"("Calc","C:\Tools\calc.exe")", ProgramKept}));
    WriteFile(FixedDataFolder() + "/ListWeb.Tolvane", WebList);
    WriteFile(FixedDataFolder() + "/COMData.Tolvane", CrLfLines({"2", "-1", "1"}));
    WriteFile(FixedDataFolder() + "/Set.Tolvane",
              CrLfLines({"10", "57", "2400", "3600", "\"\"", "0", "-1", "1", "8", "2", "0"}));
  }

  // A missing pane only adds a non-fatal failure, with the program's output, and returns a default
  // Window, so the test goes on and fails at its later checks.
  Window OpenPane(Pexolar &run, const Window &bar) {
    desktop().ClickControl(bar, LaunchListButtonLeft, LaunchListButtonTop, BarButtonSize,
                           BarButtonSize);
    const std::optional<Window> pane =
        run.WaitForWindow([](const Window &w) { return w.name == QLatin1String("Launch List"); });
    if (!pane)
      ADD_FAILURE() << "the Launch List pane did not open; the program said:\n"
                    << run.Output().toStdString();
    return pane.value_or(Window{});
  }

  // Every button on the pane is a ButtonSize square.
  void Press(const Window &pane, int left, int top) {
    desktop().ClickControl(pane, left, top, ButtonSize, ButtonSize);
  }
};

TEST_F(LaunchList, OpensOneItemRemovesAnotherAndTheListFilesKeepTheRest) {
  PrepareLists();
  const auto [run, bar] = StartToBar();

  const Window pane = OpenPane(*run, bar);
  Press(pane, GroupButtonLeft, WebUrlRowTop);
  Press(pane, PageButtonLeft, OpenTop); // the first entry, Atlas, is selected
  // Opening happens asynchronously, so the test polls the opener record for up to 5000 ms.
  ASSERT_TRUE(WaitUntil([&] { return !OpenerRecord().isEmpty(); }, 5000))
      << "nothing was opened; the program said:\n"
      << run->Output().toStdString();
  EXPECT_EQ(OpenerRecord(), QStringList{"http://atlas.example/maps?q=a&z=1"});
  // Opening an item also closes the pane.
  EXPECT_TRUE(run->WaitForNoWindow([](const Window &w) { return w.name == "Launch List"; }));

  // The pane opens again on the Program page, its first entry selected.
  const Window again = OpenPane(*run, bar);
  // Remove asks a question first, and nothing is removed until Yes is pressed.
  Press(again, PageButtonLeft, RemoveTop);
  Press(again, YesLeft, YesTop);
  // The files are read only after the program has exited.
  ExitByButton(*run);

  EXPECT_EQ(ReadFile(FixedDataFolder() + "/ListProg.Tolvane"), CrLfLines({ProgramKept}));
  EXPECT_EQ(ReadFile(FixedDataFolder() + "/ListFile.Tolvane"), FileList);
  EXPECT_EQ(ReadFile(FixedDataFolder() + "/ListWeb.Tolvane"), WebList);
  // Still one entry, so the second session opened nothing.
  EXPECT_EQ(OpenerRecord().size(), 1);
}

} // namespace
} // namespace e2e
