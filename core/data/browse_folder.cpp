#include "core/data/browse_folder.h"

#include "core/data/folder_paths.h"
#include "core/messages/messages.h"
#include "core/program.h"
#include "toolkit/file_lists.h"

int ActDeclareDriveType(Program &p, const QString &path) {
  // A path that names no drive (a start without a remembered folder asks about one) is told
  // without asking the file system: its failure would unwind through tables nothing else reads.
  const QString drive = platform::FileSystem::GetDriveName(path);
  if (drive.isEmpty())
    return platform::Unknown;
  try {
    return p.platform.fs.GetDrive(drive).DriveType;
  } catch (const platform::Failure &) {
    return platform::Unknown;
  }
}

QString ExistingFolderFor(Program &p, const QString &folder, const QString &otherwise) {
  platform::FileSystem &fs = p.platform.fs;
  const auto exists = [&](const QString &candidate) {
    try {
      return platform::FileSystem::GetDriveName(candidate).size() == 2 &&
             fs.FolderExists(candidate);
    } catch (const platform::Failure &) {
      return false;
    }
  };
  for (QString candidate = folder; !candidate.isEmpty(); candidate = ParentFolder(candidate)) {
    if (exists(candidate))
      return candidate;
  }
  return exists(p.start.AppFolder) ? p.start.AppFolder : otherwise;
}

bool InWindowsFolder(const Program &p, const QString &folderSlash) {
  const QString &windowsDir = p.start.WindowsDirPath;
  const int windowsDirLen = p.start.WindowsDirPathLen;
  return folderSlash.size() >= windowsDirLen && folderSlash.left(windowsDirLen) == windowsDir;
}

void TellWindowsFolderRefusedOnce(Program &p) {
  if (p.windows.SysFolderMsgArmed == 0)
    return;
  p.windows.SysFolderMsgArmed = 0;
  p.message.MessageKey = QStringLiteral("MessageSystemItemNotAllowed");
  MessageProcess(p);
}

void BrowseFolderAtStart(Program &p) {
  WindowState &w = p.windows;
  SettingsState &s = p.settings;
  w.SysFolderMsgArmed = -1;
  QString shown = tk::ListedFolder(p.start.AppFolder);

  // The folder list moving to a folder while no pane is open: its change handler accepts the
  // folder, or refuses a Windows folder and moves the list back where it was.
  const auto moveTo = [&](const QString &folder) {
    const QString listed = tk::ListedFolder(folder);
    if (listed.isEmpty() || listed.compare(shown, Qt::CaseInsensitive) == 0)
      return;
    shown = listed;
    if (!InWindowsFolder(p, WithBackslash(listed))) {
      s.BrowseLastFolder = listed;
      w.BrowseCurrentFolder = listed;
      return;
    }
    const QString back = tk::ListedFolder(ExistingFolderFor(p, w.BrowseCurrentFolder, shown));
    if (!back.isEmpty() && back.compare(shown, Qt::CaseInsensitive) != 0)
      shown = back;
    TellWindowsFolderRefusedOnce(p);
  };

  const QString last = s.BrowseLastFolder;
  if (!last.isEmpty() && p.start.RunningFromRemovable == 0) {
    const QString folder = ExistingFolderFor(p, last, shown);
    // Another drive is chosen in the drive list first, which enters it at its root.
    const QString drive = folder.left(1).toLower() + QLatin1Char(':');
    if (drive.compare(shown.left(2), Qt::CaseInsensitive) != 0) {
      w.BrowseDriveType = ActDeclareDriveType(p, drive);
      moveTo(drive + QLatin1Char('\\'));
    }
    if (shown != folder)
      moveTo(folder);
  }
  if (w.BrowseDriveType == 0)
    w.BrowseDriveType = ActDeclareDriveType(p, w.BrowseCurrentFolder.left(3));
  w.BrowseCurrentFolder = shown;
  s.BrowseLastFolder = w.BrowseDriveType == platform::Fixed ? shown : QString();
}
