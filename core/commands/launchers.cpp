#include "core/commands/launchers.h"

#include "core/commands/command_box.h"
#include "core/commands/control_panel.h"
#include "core/commands/launch_failure.h"
#include "core/messages/message_trap.h"
#include "core/messages/messages.h"
#include "core/program.h"
#include "platform/failure_log.h"

namespace {

// A launcher traps its own failures: when the body throws, the tag becomes its result and stays
// in MessageKey, the cause goes to the failure log, and the caller decides what to show.
template <class Body> QString LauncherTrap(Program &p, const QString &bugTag, Body &&body) {
  try {
    body();
    return QString();
  } catch (const platform::Ended &) {
    throw;
  } catch (...) {
    platform::LogTrappedFailure(bugTag);
  }
  p.message.MessageKey = bugTag;
  return bugTag;
}

// Starts a command line; the box is emptied only when something started.
bool StartAndEmptyBox(Program &p, const QString &commandLine) {
  if (!p.platform.launcher.StartCommandLine(commandLine))
    return false;
  TextMainSetByCode(p, QString());
  return true;
}

// The command line that opens the folder in Explorer, started from the Windows folder.
QString ExplorerCommandLine(const Program &p, const QString &folder) {
  return p.start.WindowsDirPath + QStringLiteral("explorer.exe ") + folder;
}

} // namespace

QString ActionProgramStartA(Program &p, const QString &target) {
  int result = platform::Launcher::Opened;
  const QString tag = LauncherTrap(p, QStringLiteral("Pexolar:Bug:ActionProgramStartA"), [&] {
    result = p.platform.launcher.ShellOpen(target);
    TextMainSetByCode(p, QString());
  });
  if (tag.isEmpty() && result <= 32)
    TellOpenFailure(p, target, result);
  return tag;
}

QString ActionProgramExplorer(Program &p, const QString &folder) {
  bool started = true;
  const QString tag = LauncherTrap(p, QStringLiteral("Pexolar:Bug:ActionProgramExplorer"), [&] {
    started = StartAndEmptyBox(p, ExplorerCommandLine(p, folder));
  });
  // Only a folder that is there can be opened: which of the two failed is asked once it did.
  if (tag.isEmpty() && !started) {
    if (p.platform.fs.FolderExists(folder))
      TellOpenFailure(p, folder, platform::Launcher::NoAssociation);
    else
      MessageProcessNaming(p, QStringLiteral("MessageFolderNotFound"), folder);
  }
  return tag;
}

QString ActionOpenListItem(Program &p, int group, const QString &path) {
  switch (group) {
  case GroupFolder:
    return ActionProgramExplorer(p, path);
  case GroupEmail:
    return ActionProgramStartA(p, QStringLiteral("mailto:") + path);
  default:
    return ActionProgramStartA(p, path);
  }
}

QString ActionProgramPanel(Program &p, const QString &name) {
  bool started = true;
  const QString tag = LauncherTrap(p, QStringLiteral("Pexolar:Bug:ActionProgramPanel"), [&] {
    if (const auto commandLine = ControlPanelCommandLine(name.toLower()))
      started = StartAndEmptyBox(p, *commandLine);
    else
      TextMainSetByCode(p, QString());
  });
  if (tag.isEmpty() && !started)
    MessageProcessNaming(p, QStringLiteral("MessageSettingsProgramNotFound"), name);
  return tag;
}

QString ActionContactTolva(Program &p, const QString &address, const QString &subject,
                           const QString &body) {
  QString result;
  MessageTrap(p, QStringLiteral("Pexolar:Bug:ActionContactTolva"), [&] {
    QString target = address;
    if (target.left(7).toLower() != QLatin1String("mailto:")) {
      target.prepend(QLatin1String("mailto:"));
    }
    if (!subject.isEmpty()) {
      target += "?subject=" + subject;
    }
    if (!body.isEmpty()) {
      target += (subject.isEmpty() ? "?" : "&") + QStringLiteral("body=") + body;
    }
    if (p.platform.launcher.ShellOpen(target) <= 32) {
      result = QStringLiteral("ProgramStartError:Pexolar:Bug:ActionContactTolva");
    }
  });
  return result;
}

QString ActionGetSpecialFolder(Program &p, const QString &name) {
  QString folder;
  MessageTrap(p, QStringLiteral("Pexolar:Bug:ActionGetSpecialFolder"), [&] {
    // The shell's keys are the names the "d." code completes to.
    const QString lowerName = name.toLower();
    for (const QString &key : CompletionState::SpecialFolderName) {
      if (key.toLower() == lowerName) {
        folder = p.platform.shell.SpecialFolders(key);
        break;
      }
    }
    if (folder.isEmpty())
      folder = p.platform.shell.SpecialFolders(QStringLiteral("MyDocuments"));
  });
  return folder;
}
