#include "core/commands/tasks.h"

#include "assets/program_icon.h"
#include "core/commands/command_box.h"
#include "core/messages/message_trap.h"
#include "core/messages/messages.h"
#include "core/program.h"

namespace {

// The desktop folder; without one a shortcut would land at the root of the current drive, so
// that is a failure.
QString DesktopFolder(Program &p) {
  const QString desktop = p.platform.shell.SpecialFolders(QStringLiteral("Desktop"));
  if (desktop.isEmpty())
    throw platform::Failure("no desktop folder");
  return desktop;
}

// The shortcut file, under the name the desktop takes for a launcher.
QString DesktopShortcutPath(Program &p, const QString &desktop) {
  return desktop + QStringLiteral("\\") + QStringLiteral("Pexolar") +
         p.platform.shell.ShortcutExtension();
}

// The shortcut's icon is the program's own, written as a picture file beside the settings: a
// desktop cannot take it out of the program file.
QString ShortcutIconPath(Program &p) {
  const QString &settings = p.settings.SetFilePath;
  const QString icon =
      settings.left(settings.lastIndexOf(QLatin1Char('\\')) + 1) + QStringLiteral("Pexolar.png");
  p.platform.fs.WriteFile(icon, ProgramIconFile());
  return icon;
}

} // namespace

void StartScreenSaver(Program &p) {
  MessageTrap(p, QStringLiteral("Pexolar:Bug:StartScreenSaver"), [&] {
    TextMainSetByCode(p, QString());
    p.platform.launcher.StartScreenSaver();
  });
}

void StartShortcutCrea(Program &p) {
  MessageTrap(p, QStringLiteral("Pexolar:Bug:StartShortcutCrea"), [&] {
    const QString desktop = DesktopFolder(p);
    // A desktop without its folder is no failure of the program: the user is told which it is.
    if (!p.platform.fs.FolderExists(desktop)) {
      MessageProcessNaming(p, QStringLiteral("MessageFolderNotFound"), desktop);
      return;
    }
    platform::Shortcut shortcut;
    shortcut.FullName = DesktopShortcutPath(p, desktop);
    shortcut.TargetPath = p.start.AppExePath;
    shortcut.WindowStyle = 1;
    shortcut.Hotkey = QStringLiteral("CTRL+SHIFT+L");
    shortcut.IconLocation = ShortcutIconPath(p) + QStringLiteral(", 0");
    shortcut.Description = QStringLiteral("Pexolar");
    shortcut.WorkingDirectory = p.start.AppFolder;
    p.platform.shell.SaveShortcut(shortcut);
    p.message.MessageKey = QStringLiteral("MessageShortcutCreated");
    MessageProcess(p);
  });
}

void StartShortcutDelete(Program &p) {
  MessageTrap(p, QStringLiteral("Pexolar:Bug:StartShortcutDelete"), [&] {
    const QString shortcut = DesktopShortcutPath(p, DesktopFolder(p));
    if (!p.platform.fs.FileExists(shortcut)) {
      p.message.MessageKey = QStringLiteral("MessageShortcutNotFound");
      MessageProcess(p);
      return;
    }
    p.platform.fs.DeleteFile(shortcut);
    p.message.MessageKey = QStringLiteral("MessageShortcutDeleted");
    MessageProcess(p);
  });
}
