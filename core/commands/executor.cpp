#include "core/commands/executor.h"

#include "core/build_settings.h"
#include "core/commands/command_box.h"
#include "core/commands/completion.h"
#include "core/commands/control_panel.h"
#include "core/commands/launchers.h"
#include "core/commands/tasks.h"
#include "core/messages/messages.h"
#include "core/program.h"

#include <optional>

namespace {

// The endings of the "/" codes, by the code's first character.
std::optional<QString> WebEnding(const QString &code) {
  static const QStringList codes{QStringLiteral("c/"), QStringLiteral("g/"), QStringLiteral("i/"),
                                 QStringLiteral("n/"), QStringLiteral("o/"), QStringLiteral("t/")};
  static const QStringList endings{QStringLiteral(".com"),  QStringLiteral(".gov"),
                                   QStringLiteral(".info"), QStringLiteral(".net"),
                                   QStringLiteral(".org"),  QStringLiteral(".tv")};
  const auto i = codes.indexOf(code);
  if (i < 0)
    return std::nullopt;
  return endings.at(i);
}

// What the desktop lacks is no failure of the program: the user is told what is missing, and
// nothing is left to report.
QString TellMissing(Program &p, const QString &key, const QString &missing) {
  MessageProcessNaming(p, key, missing);
  return QString();
}

// Explorer on the folder, or the folder named when it does not exist.
QString OpenTypedFolder(Program &p, const QString &folder) {
  if (!folder.isEmpty() && !p.platform.fs.FolderExists(folder))
    return TellMissing(p, QStringLiteral("MessageFolderNotFound"), folder);
  return ActionProgramExplorer(p, folder);
}

// The codes that take the Launch Name as it stands: the launcher's result, or nullopt when the
// code names nothing to run.
std::optional<QString> LaunchTyped(Program &p, const QString &code, const QString &name) {
  if (code == QLatin1String("c.")) {
    if (ControlPanelCommandLine(name.toLower()) && !p.platform.launcher.HasSettingsProgram())
      return TellMissing(p, QStringLiteral("MessageSettingsProgramNotFound"), name);
    return ActionProgramPanel(p, name);
  }
  if (code == QLatin1String("d."))
    return OpenTypedFolder(p, ActionGetSpecialFolder(p, name));
  if (code == QLatin1String("d="))
    return OpenTypedFolder(p, name);
  if (code == QLatin1String("f=") || code == QLatin1String("p=") || code == QLatin1String("w="))
    return ActionProgramStartA(p, name);
  if (code == QLatin1String("e="))
    return ActionProgramStartA(p, QStringLiteral("mailto:") + name);
  if (code == QLatin1String("w:"))
    return ActionProgramStartA(p, QStringLiteral("http://") + name);
  if (code == QLatin1String("w;"))
    return ActionProgramStartA(p, QStringLiteral("http://www.") + name);
  if (const auto ending = WebEnding(code))
    return ActionProgramStartA(p, QStringLiteral("http://www.") + name + *ending);
  return std::nullopt;
}

// The list codes open the item completion recorded, while that entry of the group's list still
// bears the typed name: a pane may have changed the lists since, and the index would then open
// another item.
std::optional<QString> LaunchListed(Program &p, const QString &code, const QString &name, int i) {
  const int group = ListGroupOfCode(code);
  if (group < 0)
    return std::nullopt;
  const ListPair &list = p.lists.ListItem.at(static_cast<std::size_t>(group));
  if (i >= list.Names.Count() || i >= list.Paths.Count() || list.Names.At(i) != name)
    return std::nullopt;
  return ActionOpenListItem(p, group, list.Paths.At(i));
}

void RunTask(Program &p, const QString &name) {
  TextMainSetByCode(p, QString());
  if (name == QLatin1String("Help")) {
    if (p.windows.HelpShown) {
      p.windows.HelpShown = 0;
      p.ui.UnloadHelp();
    }
    // A page that cannot be opened is a launch failure like any other.
    p.message.MessageKey = ActionProgramStartA(p, BuildSettings::HelpPage);
    if (!p.message.MessageKey.isEmpty())
      MessageBug(p);
  } else if (name == QLatin1String("StartScreensaver")) {
    StartScreenSaver(p);
  } else if (name == QLatin1String("CreateAppShortcut")) {
    StartShortcutCrea(p);
  } else if (name == QLatin1String("DeleteAPPShortcut")) {
    StartShortcutDelete(p);
  } else if (name == QLatin1String("ChangeUserName")) {
    p.message.MessageKey = QStringLiteral("MessageChangeUserName");
    MessageProcess(p);
  }
}

void ReportLaunch(Program &p, const std::optional<QString> &result) {
  if (!result)
    return;
  p.message.MessageKey = *result;
  if (!result->isEmpty())
    MessageBug(p);
  // A launch that started something emptied the box. What it leaves is a command the user was
  // told could not run, kept to be mended: selected, so that the next command typed replaces it
  // instead of running on behind it.
  const int kept = static_cast<int>(p.ui.TextMainText().size());
  if (kept > 0)
    p.ui.SelectTextMain(0, kept);
}

} // namespace

void MainRunCommand(Program &p, const QString &code, const QString &name) {
  p.message.MessageKey.clear();
  if (p.windows.OpenPaneIndex != -1)
    p.ui.PictureMenu_Click(p.windows.OpenPaneIndex);

  const CompletionState &c = p.completion;
  if (c.MatchedFamilyIndex != -1) {
    const FamilyMember &member =
        p.family.FamilyTable.at(static_cast<std::size_t>(c.MatchedFamilyIndex));
    p.message.MessageKey = ActionProgramStartA(p, member.ExePath);
    TextMainSetByCode(p, QString());
    if (!p.message.MessageKey.isEmpty())
      MessageBug(p);
  } else if (c.MatchedFeedbackIndex != -1) {
    const auto i = c.MatchedFeedbackIndex;
    p.message.MessageKey =
        ActionContactTolva(p, QStringLiteral("mailto:") + CompletionState::FeedbackMail.at(i),
                           CompletionState::FeedbackSubject.at(i), QString());
    TextMainSetByCode(p, QString());
    // No mail program to compose with: offering to mail the failure would fail the same way.
    if (!p.message.MessageKey.isEmpty())
      MessageProcess(p);
  } else if (code == QLatin1String("a.")) {
    RunTask(p, name);
  } else if (c.MatchedListIndex == -1) {
    ReportLaunch(p, LaunchTyped(p, code, name));
  } else {
    ReportLaunch(p, LaunchListed(p, code, name, c.MatchedListIndex));
  }
}
