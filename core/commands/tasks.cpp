#include "core/commands/tasks.h"

#include "core/commands/command_box.h"
#include "core/messages/message_trap.h"

namespace {

// The shortcut file on the desktop. Without a desktop folder the name would land at the root of
// the current drive, so that is a failure.
QString DesktopShortcutPath(Program &p) {
  const QString desktop = p.platform.shell.SpecialFolders(QStringLiteral("Desktop"));
  if (desktop.isEmpty())
    throw platform::Failure("no desktop folder");
  return desktop + QStringLiteral("\\") + QStringLiteral("Pexolar") + QStringLiteral(".lnk");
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
    platform::Shortcut shortcut;
    shortcut.FullName = DesktopShortcutPath(p);
    shortcut.TargetPath = p.start.AppExePath;
    shortcut.WindowStyle = 1;
    shortcut.Hotkey = QStringLiteral("CTRL+SHIFT+L");
    shortcut.IconLocation =
        p.start.AppFolder + QStringLiteral("Pexolar") + QStringLiteral(".exe, 0");
    shortcut.Description = QStringLiteral("Pexolar");
    shortcut.WorkingDirectory = p.start.AppFolder;
    p.platform.shell.SaveShortcut(shortcut);
    p.message.MessageKey = QStringLiteral("MessageShortcutCreated");
    MessageProcess(p);
  });
}

void StartShortcutDelete(Program &p) {
  MessageTrap(p, QStringLiteral("Pexolar:Bug:StartShortcutDelete"), [&] {
    p.platform.fs.DeleteFile(DesktopShortcutPath(p));
    p.message.MessageKey = QStringLiteral("MessageShortcutDeleted");
    MessageProcess(p);
  });
}
