#include "core/commands/launchers.h"

#include "core/commands/command_box.h"
#include "core/commands/control_panel.h"
#include "core/messages/message_trap.h"
#include "core/program.h"

namespace {

// A launcher traps its own failures: when the body fails or reports that nothing started, the
// tag becomes its result and stays in MessageKey, and the caller decides what to show.
template <class Body> QString LauncherTrap(Program &p, const QString &bugTag, Body &&body) {
  try {
    if (body())
      return QString();
  } catch (const platform::Ended &) {
    throw;
  } catch (...) {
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

} // namespace

QString ActionProgramStartA(Program &p, const QString &target) {
  return LauncherTrap(p, QStringLiteral("Pexolar:Bug:ActionProgramStartA"), [&] {
    const bool opened = p.platform.launcher.ShellOpen(target) > 32;
    TextMainSetByCode(p, QString());
    return opened;
  });
}

QString ActionProgramExplorer(Program &p, const QString &commandLine) {
  return LauncherTrap(p, QStringLiteral("Pexolar:Bug:ActionProgramExplorer"),
                      [&] { return StartAndEmptyBox(p, commandLine); });
}

QString ExplorerCommandLine(const Program &p, const QString &folder) {
  return p.start.WindowsDirPath + QStringLiteral("explorer.exe ") + folder;
}

QString ActionOpenListItem(Program &p, int group, const QString &path) {
  switch (group) {
  case GroupFolder:
    return ActionProgramExplorer(p, ExplorerCommandLine(p, path));
  case GroupEmail:
    return ActionProgramStartA(p, QStringLiteral("mailto:") + path);
  default:
    return ActionProgramStartA(p, path);
  }
}

QString ActionProgramPanel(Program &p, const QString &name) {
  return LauncherTrap(p, QStringLiteral("Pexolar:Bug:ActionProgramPanel"), [&] {
    if (const auto commandLine = ControlPanelCommandLine(name.toLower()))
      return StartAndEmptyBox(p, *commandLine);
    TextMainSetByCode(p, QString());
    return true;
  });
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
