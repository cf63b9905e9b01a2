#pragma once
// Completion of the Launch Name typed into the command box. Each procedure looks for the first
// entry of its source that starts with the name, letters compared without regard to case; when
// one matches, it rewrites the box as the code as typed followed by the entry as stored, selects
// the untyped tail and records the entry's index where the executor reads it. Without a match
// nothing changes. Each traps its own failures.

#include <QString>

struct Program;
class NameList;

void ActionFindPanel(Program &p, const QString &code, const QString &name);
void ActionFindSpecialFolder(Program &p, const QString &code, const QString &name);
void ActionFindSpecialApps(Program &p, const QString &code, const QString &name);
// Records MatchedFeedbackIndex.
void ActionFindFeedbackMail(Program &p, const QString &code, const QString &name);
// The maker's programs of FamilyTable, this program's own entry "Pexolar" left out; records
// MatchedFamilyIndex.
void ActionFindFamilyMember(Program &p, const QString &code, const QString &name);
// A group's merged name list, in its sorted order; records MatchedListIndex.
void ActionFindLaunchName(Program &p, const QString &code, const QString &name,
                          const NameList &names);

// The group whose launch list a lower-cased code names ("f-" File ... "w-" Web URL); -1 for any
// other code.
int ListGroupOfCode(const QString &code);

// Start-up defaults: no pane open, the bar at no Top from before a pane, no file chosen in the
// Add Item / Open pane.
void AtStartDefaultValue(Program &p);
