/*
 * The first start of a fresh copy, through AcceptFirstStart, and the data it lays out. A copy on
 * drive C makes its data folders and a start-at-login entry at once, and writes its settings and
 * counts only at exit, whichever of three ways ends it. A copy on a removable drive keeps all its
 * data on that drive, with its settings in a folder named for the computer, and leaves drive C and
 * the login entry untouched.
 */
#include "tests/e2e/e2e_fixture.h"
#include "tests/e2e/saved_data.h"

#include <QFileInfo>

#include <ostream>

#include <csignal>
#include <sys/types.h>

namespace e2e {
namespace {

// Set.Tolvane as the first exit writes it: the defaults and the bar's position in twips.
QByteArray FirstSetFile(int bits, const Window &bar) {
  // Pixels become twips: a bar at x 100 is saved as left 100 * TwipsPerPixel.
  return SetFile({.optionBits = bits,
                  .topTwips = bar.geometry.y() * TwipsPerPixel,
                  .leftTwips = bar.geometry.x() * TwipsPerPixel});
}

// The three ways a run can end; each one must still write the same files.
enum class ExitWay { Button, WindowManagerClose, SessionEndSignal };

// Names each parameter in the test's output, so a failure shows which exit it came from.
void PrintTo(ExitWay way, std::ostream *os) {
  switch (way) {
  case ExitWay::Button:
    *os << "ExitButton";
    break;
  case ExitWay::WindowManagerClose:
    *os << "WindowManagerClose";
    break;
  case ExitWay::SessionEndSignal:
    *os << "SessionEndSignal";
    break;
  }
}

class FixedDriveFirstStart : public E2eTest, public testing::WithParamInterface<ExitWay> {};

TEST_P(FixedDriveFirstStart, LaysOutTheDataAndWritesTheSettingsAtExit) {
  const QString exe = PlaceProgram(DriveC() + "/Apps/Pexolar");
  Pexolar &run = Start(exe);

  // The bar's position here is what Set.Tolvane must hold after the exit.
  const Window bar = AcceptFirstStart(run, "Ada");

  for (const char *folder :
       {"/Tolvane", "/Tolvane/Brenmoor", "/Tolvane/Tolva Apps", "/Tolvane/Tolva Apps/Pexolar"}) {
    EXPECT_TRUE(QFileInfo(DriveC() + folder).isDir()) << folder;
  }
  // Start With Windows is on by default: the entry is there at once.
  const std::optional<QByteArray> autostart = ReadFile(AutostartEntry());
  ASSERT_TRUE(autostart.has_value());
  EXPECT_TRUE(autostart->contains(exe.toUtf8())) << autostart->toStdString();
  EXPECT_TRUE(ReadFile(DriveC() + "/Tolvane/Brenmoor/Brenmoor.Tolvane")->contains("\"Ada\""));
  // The settings wait for the exit.
  EXPECT_FALSE(ReadFile(FixedDataFolder() + "/Set.Tolvane").has_value());

  switch (GetParam()) {
  case ExitWay::Button:
    ExitByButton(run);
    break;
  case ExitWay::WindowManagerClose:
    ExitByClose(run);
    break;
  case ExitWay::SessionEndSignal:
    // SIGTERM stands in for the session ending; the program must exit with 0 and still save.
    ASSERT_EQ(::kill(static_cast<pid_t>(run.Pid()), SIGTERM), 0);
    EXPECT_EQ(run.WaitForExit(), 0) << run.Output().toStdString();
    break;
  }

  // The fixed drive's default option bits are 57, unlike the removable copy's 56.
  EXPECT_EQ(ReadFile(FixedDataFolder() + "/Set.Tolvane"), FirstSetFile(57, bar));
  EXPECT_EQ(ReadFile(FixedDataFolder() + "/COMData.Tolvane"), CrLfLines({"2", "-1", "-1"}));
  // Only a copy on a removable drive writes USBData.Tolvane.
  EXPECT_FALSE(ReadFile(FixedDataFolder() + "/USBData.Tolvane").has_value());
}

INSTANTIATE_TEST_SUITE_P(Exits, FixedDriveFirstStart,
                         testing::Values(ExitWay::Button, ExitWay::WindowManagerClose,
                                         ExitWay::SessionEndSignal));

class RemovableDriveFirstStart : public E2eTest {};

TEST_F(RemovableDriveFirstStart, KeepsEverythingOnTheDriveWithAFolderPerComputer) {
  const QString stick = Root() + "/stick";
  AddDrive('e', "removable", stick);
  const QString exe = PlaceProgram(stick + "/Tools/Pexolar");
  Pexolar &run = Start(exe);

  const Window bar = AcceptFirstStart(run, "Ada");
  ExitByButton(run);

  const QString travelling = stick + "/Tolvane/Tolva Apps/Pexolar";
  // The folder is named by ComputerName(), so one drive keeps separate settings for each computer
  // it runs on.
  const QString perComputer = stick + "/Tolvane/" + ComputerName() + "/Pexolar";
  EXPECT_EQ(ReadFile(perComputer + "/Set.Tolvane"), FirstSetFile(56, bar));
  EXPECT_EQ(ReadFile(travelling + "/COMData.Tolvane"), CrLfLines({"2", "-1", "-1"}));
  EXPECT_EQ(ReadFile(travelling + "/USBData.Tolvane"), CrLfLines({"3", "-1", "-1", "-1"}));
  EXPECT_TRUE(QFileInfo(stick + "/Tolvane/Brenmoor/Brenmoor.Tolvane").isFile());
  // Nothing on the computer's own drive, and no run-at-start entry.
  EXPECT_FALSE(QFileInfo::exists(DriveC() + "/Tolvane"));
  EXPECT_FALSE(QFileInfo::exists(AutostartEntry()));
}

} // namespace
} // namespace e2e
