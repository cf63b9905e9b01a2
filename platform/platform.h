#pragma once
// The Windows services the program was written against, as interfaces. Paths that cross these
// interfaces are Windows paths ("E:\Apps\Pexolar\"); only the implementations know the host.
// Where a path is given to them, a host path starting with "/" (as a Linux user types one) is
// taken too: it stands for the Windows path of the drive that holds it.

#include <QByteArray>
#include <QDate>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

namespace platform {

// A call the Windows object would fail; the program's traps catch it.
class Failure : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

// A write of a file that the system refused: a full disk, a drive or folder that cannot be written,
// a folder or a read-only file in the file's place. what() is the system's reason in its own words
// ("No space left on device"), which the program shows as it stands. A write over another user's
// file, or through another user's link, is refused the same way, for that reason.
class WriteRefused : public Failure {
public:
  using Failure::Failure;
};

// Thrown by a test's stand-in for System::EndNow, so a test can see where the program ended.
// Traps that catch everything must let it pass.
struct Ended {
  int status = 0;
};

enum DriveType : int { Unknown = 0, Removable = 1, Fixed = 2, Network = 3, CdRom = 4, RamDisk = 5 };

// Attribute bits as the file-system object reports them.
struct Attr {
  static constexpr int ReadOnly = 1;
  static constexpr int Hidden = 2;
  static constexpr int System = 4;
  static constexpr int Directory = 16;
  static constexpr int Archive = 32;
};

struct Drive {
  QString DriveLetter; // upper case, one character
  int DriveType = Unknown;
  QString Path; // "E:"
  bool IsReady = true;
};

// The drive table: which host folder each drive letter stands for.
class Drives {
public:
  virtual ~Drives() = default;
  // Windows path (or host path) -> host path; nullopt when the letter is unknown, the path would
  // leave the drive or no drive holds the host path.
  virtual std::optional<QString> ToHost(const QString &windowsPath) const = 0;
  // Host path -> Windows path; nullopt when no drive holds it or a name cannot be expressed.
  virtual std::optional<QString> ToWindows(const QString &hostPath) const = 0;
  virtual std::vector<Drive> List() const = 0;
  // The file the table is read from, as a host path the user can open and mend (named in the
  // message of a program folder that lies on no drive).
  virtual QString TableFile() const = 0;
};

// The scripting runtime's file-system object, plus whole-file reading and atomic writing.
class FileSystem {
public:
  virtual ~FileSystem() = default;
  virtual bool FileExists(const QString &path) = 0;
  virtual bool FolderExists(const QString &path) = 0;
  // What FileExists, or FolderExists, answers for each of many paths, in their order (the read of
  // a long list). Each folder on the way may be looked at once for all of them, and a long list
  // looked through by several threads side by side; the answers are the same as alone.
  virtual std::vector<bool> FilesExist(const QStringList &paths);
  virtual std::vector<bool> FoldersExist(const QStringList &paths);
  virtual void CreateFolder(const QString &path) = 0;       // throws Failure
  virtual void DeleteFile(const QString &path) = 0;         // throws Failure
  virtual int GetFileAttributes(const QString &path) = 0;   // throws Failure
  virtual int GetFolderAttributes(const QString &path) = 0; // throws Failure
  virtual Drive GetDrive(const QString &driveName) = 0;     // throws Failure
  // The data files: read whole; write whole through a temporary file and a rename.
  // A read that fails part way is a failure, never a shorter file. Only a regular file is read,
  // and nothing of another user's (OwnedByAnotherUser) is read, written over or written through.
  virtual QByteArray ReadFile(const QString &path) = 0;                       // throws Failure
  virtual void WriteFile(const QString &path, const QByteArray &content) = 0; // throws WriteRefused
  // Copies the file whole to a new file at to, which is readable by no one the file is not
  // readable by; the same refusals as reading and writing (a refused write is WriteRefused).
  virtual void CopyFile(const QString &from, const QString &to) = 0; // throws Failure
  // Whether what stands at path is another user's: the file or folder itself, the link in its
  // place, or what that link leads to. A user's own link to nothing yet is the user's own. On a
  // volume that keeps no owners (FAT, exFAT) nothing is another user's.
  virtual bool OwnedByAnotherUser(const QString &path) = 0;
  // Removes the temporary files that writes of the file at path left behind when they were cut
  // off before their rename (the program was killed); a file that cannot be removed stays.
  virtual void DeleteLeftoverWrites(const QString &path) = 0;
  // Pure string functions of the object.
  static QString GetExtensionName(const QString &path);
  static QString GetDriveName(const QString &path);
};

struct Shortcut {
  QString FullName; // the path asked for, ending in the shell's ShortcutExtension
  QString TargetPath;
  int WindowStyle = 1;
  QString Hotkey;
  QString IconLocation;
  QString Description;
  QString WorkingDirectory;
};

// The script host's shell object.
class Shell {
public:
  virtual ~Shell() = default;
  virtual QString SpecialFolders(const QString &name) = 0; // "" for names it does not know
  // The ending of a shortcut file that the desktop takes for a launcher: ".lnk" on Windows,
  // ".desktop" where shortcuts are desktop entries.
  virtual QString ShortcutExtension() = 0;
  virtual void SaveShortcut(const Shortcut &shortcut) = 0;              // throws Failure
  virtual QString RegRead(const QString &name) = 0;                     // throws Failure
  virtual void RegWrite(const QString &name, const QString &value) = 0; // throws Failure
  virtual void RegDelete(const QString &name) = 0;                      // throws Failure
};

// Opening targets and starting command lines; nothing ever goes through a command shell.
class Launcher {
public:
  // The results of the "open" verb, as the shell gives them: above 32 is success.
  static constexpr int FileNotFound = 2;   // no such file, folder or program
  static constexpr int AccessDenied = 5;   // the program was found but could not be started
  static constexpr int OpenFailed = 29;    // the desktop's opener could not open it
  static constexpr int NoAssociation = 31; // nothing on this computer opens it
  static constexpr int Opened = 42;

  // What the opener reports when it ends without having opened a target it was handed.
  using OpenerFailureReport = std::function<void(const QString &target, int result)>;

  virtual ~Launcher() = default;
  // The "open" verb on a file, folder, program name or address. A document, folder or address
  // goes to the desktop's opener, which works on after this returns: its own failure comes later,
  // through the report.
  virtual int ShellOpen(const QString &target) = 0;
  // Where the opener's failures go, from the event loop: the target as ShellOpen or
  // StartCommandLine received it, and FileNotFound, OpenFailed or NoAssociation. Replaces the
  // report set before; an empty one drops them.
  virtual void ReportOpenerFailures(OpenerFailureReport report) = 0;
  // A command line with a normal window; false when nothing could be started.
  virtual bool StartCommandLine(const QString &commandLine) = 0;
  // Whether the desktop has the settings program that the Control Panel command lines open.
  virtual bool HasSettingsProgram() = 0;
  virtual void StartScreenSaver() = 0;
};

// Environment, screen, date, instance gate, processes and the window under the cursor.
class System {
public:
  virtual ~System() = default;
  virtual QString UserName() = 0;
  virtual QString ComputerName() = 0;
  virtual QString WindowsFolder() = 0; // "C:\Windows", no trailing backslash
  virtual QString AppFolder() = 0;     // the program's folder as a Windows path
  virtual QDate Today() = 0;
  virtual QSize ScreenTwips() = 0; // 12 twips per pixel
  // The desktop's scale: device pixels per pixel of ScreenTwips (1.5 where a 1920 x 1080 screen
  // shows as 1280 x 720).
  virtual double ScreenScale() = 0;
  virtual QRect WorkAreaPixels() = 0;
  // Calls back whenever the work area changes (a panel comes, goes or changes its size), from
  // the event loop; the call replaces an earlier one.
  virtual void WatchWorkArea(std::function<void()> onChange) = 0;
  virtual int TwipsPerPixelX() = 0;
  virtual int TwipsPerPixelY() = 0;
  // Previous instance: what looking for a running copy of the program found.
  enum class PreviousInstance {
    None,      // no copy runs; this one holds the gate from now on
    Activated, // a running copy was asked to come forward
    // The gate cannot work: its folder is not the user's alone, or its lock cannot be made
    // there. No running copy can be found, nor can this one be found later.
    GateUnusable,
  };
  virtual PreviousInstance ActivatePreviousInstance(const QString &title) = 0;
  // Serves the gate for this instance; the callback runs when a later instance knocks.
  virtual void ListenForInstances(const QString &title, std::function<void()> onActivate) = 0;
  // The lock that lets one copy of the program work on a data folder, whatever environment each
  // copy was started in: the lock file (a Windows path) is locked until the program ends.
  enum class DataFolderLock {
    Held,               // this copy holds it
    InUse,              // another copy of this user's holds it
    InUseByAnotherUser, // a process of another user holds it
    // It cannot be made (the folder cannot be written, or the file is not a file, or another
    // user's)
    Unavailable,
  };
  virtual DataFolderLock LockDataFolder(const QString &lockFile) = 0;
  // What the process list tells of one running process.
  struct Process {
    int Pid = 0;
    int ParentPid = 0;
    int Threads = 0;
    QString ExeFile; // the executable's file name
  };
  // The processes running now; throws Failure when no list can be taken.
  virtual std::vector<Process> Processes() = 0;
  // A window on the desktop, the program's own or another program's; 0 is none.
  using WindowHandle = std::uintptr_t;
  // The window at a point of the screen, in the logical pixels the cursor position is read in; 0
  // when the desktop cannot tell.
  virtual WindowHandle WindowFromPoint(int x, int y) = 0;
  // The process that owns the window; 0 when the window is gone or does not tell.
  virtual int WindowProcessId(WindowHandle window) = 0;
  // The executable of a running process as a Windows path; nullopt when it cannot be read, was
  // deleted, is no regular file on this machine or lies on no drive.
  virtual std::optional<QString> ExecutablePath(int pid) = 0;
  // Ends the program at once, nothing saved.
  [[noreturn]] virtual void EndNow(int status) = 0;
};

// The bundle start-up receives.
struct Platform {
  Drives &drives;
  FileSystem &fs;
  Shell &shell;
  Launcher &launcher;
  System &system;
};

} // namespace platform
