#include "core/startup/startup.h"

#include "core/commands/completion.h"
#include "core/data/data_folders.h"
#include "core/data/file_saves.h"
#include "core/data/option_bits.h"
#include "core/data/run_at_start.h"
#include "core/data/settings.h"
#include "core/data/settings_counts.h"
#include "core/family/family.h"
#include "core/messages/messages.h"
#include "core/program.h"
#include "core/startup/startup_steps.h"
#include "core/theme/theme_model.h"
#include "platform/failure_log.h"

namespace {

// The program cannot run without the file-system object; a failure of it while the program's
// folder and drive are found is reported as the missing runtime, as the drive-type step does.
template <class Step> void NeedingFileSystem(Program &p, Step &&step) {
  try {
    step();
  } catch (const platform::Ended &) {
    throw;
  } catch (...) {
    platform::LogTrappedFailure(QStringLiteral("MessageNeedSriptRuntime"));
    p.message.MessageKey = QStringLiteral("MessageNeedSriptRuntime");
    MessageEnd(p);
  }
}

void FindProgramDrive(Program &p) {
  const platform::Drive drive =
      p.platform.fs.GetDrive(platform::FileSystem::GetDriveName(p.start.AppFolder));
  p.start.ProgramDriveLetter = drive.DriveLetter;
  p.start.ProgramDriveLetterUpper = drive.DriveLetter.toUpper();
}

// A later start asks this copy to come forward. It is served from here on, so that a second copy
// never runs beside a first one that is still starting; the main bar comes forward once start-up
// has shown it.
void ServeLaterStarts(Program &p) {
  p.platform.system.ListenForInstances(p.start.AppTitle, [&p] {
    if (!p.start.StartingUp) {
      p.ui.BringMainForward();
    }
  });
}

} // namespace

void Main(Program &p) {
  StartupState &s = p.start;
  s.StartingUp = -1;
  // The hidden list window and the picture banks load when first used.
  AtStartDefaultColor(p);
  s.WindowsUserName = p.platform.system.UserName();
  s.ComputerName = p.platform.system.ComputerName();
  s.AppTitle = ProgramTitle;
  AtStartPrevInstance(p);
  ServeLaterStarts(p);
  AtStartConfirmScreen(p);
  NeedingFileSystem(p, [&] { s.AppFolder = AtStartMyPath(p); });
  NeedingFileSystem(p, [&] { FindProgramDrive(p); });
  AtStartSysPath(p);
  s.SystemDriveRoot = AtStartPathRoot(p, s.WindowsDirPath);
  s.ProgramDriveRoot = AtStartPathRoot(p, s.AppFolder);
  p.message.MessageKey = AtStartDriveType(p, s.ProgramDriveRoot);
  if (!p.message.MessageKey.isEmpty()) {
    MessageEnd(p);
  }

  AtStartSetFileFolder(p, s.RunningFromRemovable);
  AtStartLockDataFolder(p);
  AtStartReportReadOnlyData(p);
  const bool first = FamilyStart(p);
  ControlComDataGet(p);
  ControlDataGet(p, s.RunningFromRemovable);
  if (s.RunningFromRemovable) {
    ControlUSBDataGet(p);
  }
  AtStartsavedOptions(p, p.settings.OptionBits);
  AtStartDefaultValue(p);
  if (p.settings.OptionStartWithWindows == 1 && !s.RunningFromRemovable && p.family.AppMoved) {
    AtStartRunWithWindows(p);
  }
  TellFilesNotSaved(p);

  p.ui.LoadWindows();
  // The settings reader keeps the theme among the seven.
  ThemeCreate(p, p.theme.ThemeIndex);
  // The bar shows as soon as it is ready. The other windows are made when first shown; what
  // their loading read and settled is done behind the bar, still starting up and before any
  // key reaches the bar, so a command typed as it appears completes against the whole lists.
  p.ui.ShowMain();
  AtStartWindowData(p);
  TellFilesNotSaved(p);
  // Nothing reads what cut-off writes of an earlier run left: the bar need not wait for their
  // removal.
  AtStartDeleteLeftoverWrites(p);
  s.StartingUp = 0;
  if (p.settings.OptionAlwaysOnTop != 0) {
    p.ui.SetTimerOnTopEnabled(true);
  }
  if (first) {
    p.message.MessageKey = QStringLiteral("MessageFisrtStart");
    MessageProcess(p);
  }
}
