/*
 * Holds the fixed tables the command codes complete from, and the procedures that search them.
 * Each procedure finds the first entry starting with the typed name regardless of case and writes
 * the code plus that entry into the box through CompletionWrite. Only then does it record the
 * matched index in CompletionState, because the write fires the box's change handler, which clears
 * all indexes. MainRunCommand later reads MatchedFamilyIndex, MatchedFeedbackIndex and
 * MatchedListIndex. Each procedure runs inside MessageTrap under its own bug tag.
 */
#include "core/commands/completion.h"

#include "core/build_settings.h"
#include "core/commands/command_box.h"
#include "core/lists/list_names.h"
#include "core/messages/message_trap.h"
#include "core/program.h"
#include "toolkit/text_compare.h"

// Group names in the order ListGroupOfCode numbers them: 0 File, 1 Folder, 2 Program, 3 Email, 4
// Web URL.
const QStringList CompletionState::ItemTypeName{QStringLiteral("File"), QStringLiteral("Folder"),
                                                QStringLiteral("Program"), QStringLiteral("Email"),
                                                QStringLiteral("Web URL")};
// RunTask compares against these exact spellings, so a renamed entry here must be renamed there
// too.
const QStringList CompletionState::SpecialAppsName{
    QStringLiteral("Help"), QStringLiteral("ChangeUserName"), QStringLiteral("CreateAppShortcut"),
    QStringLiteral("DeleteAPPShortcut"), QStringLiteral("StartScreensaver")};
// These are also the keys ActionGetSpecialFolder passes to the shell after matching them
// lower-cased.
const QStringList CompletionState::SpecialFolderName{
    QStringLiteral("Desktop"),     QStringLiteral("Favorites"), QStringLiteral("Fonts"),
    QStringLiteral("MyDocuments"), QStringLiteral("Programs"),  QStringLiteral("Recent"),
    QStringLiteral("SendTo"),      QStringLiteral("StartMenu"), QStringLiteral("Startup")};
// Each name, lower-cased, must be a key of the applet table in control_panel.cpp for "c." to start
// it.
const QStringList CompletionState::PanelName{
    QStringLiteral("Accessibility"), QStringLiteral("AddNewPrinter"),
    QStringLiteral("AddRemove"),     QStringLiteral("Appearance"),
    QStringLiteral("ControlPanel"),  QStringLiteral("DateTime"),
    QStringLiteral("DesktopIcon"),   QStringLiteral("DesktopSettings"),
    QStringLiteral("Fonts"),         QStringLiteral("Internet"),
    QStringLiteral("Mouse"),         QStringLiteral("Multimedia"),
    QStringLiteral("Regional"),      QStringLiteral("Screensaver"),
    QStringLiteral("System"),        QStringLiteral("Themes")};
// FeedbackMail and FeedbackSubject are read at the same index by MainRunCommand, so they must stay
// the same length.
const QStringList CompletionState::FeedbackMail{BuildSettings::FeedbackMail};
const QStringList CompletionState::FeedbackSubject{QStringLiteral("Pexolar - Found Bug")};

namespace {

// The same test the sorted lists use to find their first entry starting with a prefix.
int FirstInTable(const QStringList &table, const QString &name) {
  // Table order decides among several matches: the name "d" in PanelName gives DateTime (index 5)
  // before DesktopIcon. The change handler always passes at least one character.
  for (int i = 0; i < table.size(); ++i) {
    if (tk::StartsWithIgnoringCase(table.at(i), name))
      return i;
  }
  return -1;
}

// Puts the matched entry into the box after the code and selects the part not typed yet. The
// box's change handler resets the indexes on this write, so the caller records its index after.
void CompletionWrite(Program &p, const QString &code, const QString &entry, const QString &name) {
  TextMainSetByCode(p, code + entry);
  const auto typed = name.size();
  // When the name already covers the whole entry, nothing is left to select: the caret goes to the
  // end of the text.
  if (entry.size() <= typed) {
    // A new text puts the caret first; the user goes on typing after the name.
    p.ui.SelectTextMain(static_cast<int>(code.size() + entry.size()), 0);
    return;
  }
  // For example, code "c.", name "dat" and entry "DateTime" give "c.DateTime" with 5 characters
  // selected from position 5 ("eTime"), so the next key typed replaces them.
  p.ui.SelectTextMain(static_cast<int>(code.size() + typed),
                      static_cast<int>(entry.size() - typed));
}

// Completes from a table of predefined names; returns the index matched, or -1.
int CompleteFromTable(Program &p, const QStringList &table, const QString &code,
                      const QString &name) {
  const int index = FirstInTable(table, name);
  if (index >= 0)
    CompletionWrite(p, code, table.at(index), name);
  return index;
}

} // namespace

void ActionFindPanel(Program &p, const QString &code, const QString &name) {
  MessageTrap(p, QStringLiteral("Pexolar:Bug:ActionFindPanel"),
              [&] { CompleteFromTable(p, CompletionState::PanelName, code, name); });
}

void ActionFindSpecialFolder(Program &p, const QString &code, const QString &name) {
  MessageTrap(p, QStringLiteral("Pexolar:Bug:ActionFindSpecialFolder"),
              [&] { CompleteFromTable(p, CompletionState::SpecialFolderName, code, name); });
}

void ActionFindSpecialApps(Program &p, const QString &code, const QString &name) {
  MessageTrap(p, QStringLiteral("Pexolar:Bug:ActionFindSpecialApps"),
              [&] { CompleteFromTable(p, CompletionState::SpecialAppsName, code, name); });
}

void ActionFindFeedbackMail(Program &p, const QString &code, const QString &name) {
  MessageTrap(p, QStringLiteral("Pexolar:Bug:ActionFindFeedbackMail"), [&] {
    // The table has one entry, so the index is 0 or -1.
    const int index = CompleteFromTable(p, CompletionState::FeedbackMail, code, name);
    if (index >= 0)
      p.completion.MatchedFeedbackIndex = index;
  });
}

void ActionFindFamilyMember(Program &p, const QString &code, const QString &name) {
  MessageTrap(p, QStringLiteral("Pexolar:Bug:ActionFindFamilyMember"), [&] {
    const FamilyState &f = p.family;
    // FamilyLast is the last used index, not a count, hence the inclusive bound.
    for (int i = 0; i <= f.FamilyLast; ++i) {
      const QString &entry = f.FamilyTable.at(static_cast<std::size_t>(i)).Name;
      // The exact, case-sensitive name "Pexolar" is passed over, so completion never lands on this
      // program's own entry; the first other match wins.
      if (entry == QLatin1String("Pexolar") || !tk::StartsWithIgnoringCase(entry, name))
        continue;
      CompletionWrite(p, code, entry, name);
      p.completion.MatchedFamilyIndex = i;
      return;
    }
  });
}

void ActionFindLaunchName(Program &p, const QString &code, const QString &name,
                          const NameList &names) {
  MessageTrap(p, QStringLiteral("Pexolar:Bug:ActionFindLaunchName"), [&] {
    // The index refers to the list's sorted order; LaunchListed checks that the entry at that
    // index still holds the typed name before opening it.
    const int index = names.FirstStartingWith(name);
    if (index < 0)
      return;
    CompletionWrite(p, code, names.At(index), name);
    p.completion.MatchedListIndex = index;
  });
}

int ListGroupOfCode(const QString &code) {
  // The position in this list is the group number, matching ListItem and ItemTypeName. indexOf
  // compares exactly, so the code must already be lower-cased.
  static const QStringList codes{QStringLiteral("f-"), QStringLiteral("d-"), QStringLiteral("p-"),
                                 QStringLiteral("e-"), QStringLiteral("w-")};
  return static_cast<int>(codes.indexOf(code));
}

void AtStartDefaultValue(Program &p) {
  MessageTrap(p, QStringLiteral("Pexolar:Bug:AtStartDefaultValue"), [&] {
    // -1 marks each as unset; MainRunCommand and the Escape handler test OpenPaneIndex against -1.
    p.windows.OpenPaneIndex = -1;
    p.windows.MainTopBeforePane = -1;
    p.windows.BrowseFileIndex = -1;
  });
}
