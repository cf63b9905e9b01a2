#pragma once
// The launchers: each opens or starts a target and returns "" or the tag of its own failure,
// which the caller reports. Targets are handed on as they stand, never quoted nor tested first. A
// target that cannot be opened (it is not there, or the desktop cannot open or start it) is no
// failure of the program: the launcher names it in a plain message and returns "".

#include <QString>

struct Program;

// Opens the target with the shell's "open" verb and empties the command box; "" or
// "Pexolar:Bug:ActionProgramStartA" (also left in MessageKey) when the launch failed in the
// program itself.
QString ActionProgramStartA(Program &p, const QString &target);

// Starts Explorer on the folder (its command line, started from the Windows folder) and empties
// the command box; "" or "Pexolar:Bug:ActionProgramExplorer" (also left in MessageKey). When
// nothing could be started the box keeps its text.
QString ActionProgramExplorer(Program &p, const QString &folder);

// Opens the path of a launch-list item by its group's rule (the Launch List pane's, the
// QuickLauncher's and the list codes'): a Folder in Explorer, an Email address as a mail to it,
// anything else with the "open" verb. "" or the launcher's bug tag (also left in MessageKey).
QString ActionOpenListItem(Program &p, int group, const QString &path);

// Starts the Control Panel applet of the name (looked up lower-cased); a name not in the table
// starts nothing. Empties the command box; "" or "Pexolar:Bug:ActionProgramPanel" (also left in
// MessageKey). A settings program that could not be started is named, the box keeping its text.
QString ActionProgramPanel(Program &p, const QString &name);

// Opens a mail composition to the address ("mailto:" is added when missing) with the subject and
// body as they stand; "" or "ProgramStartError:Pexolar:Bug:ActionContactTolva" when the shell
// refuses.
QString ActionContactTolva(Program &p, const QString &address, const QString &subject,
                           const QString &body);

// The path of the special folder of the name (looked up lower-cased); My Documents for a name not
// in the table or a folder the shell does not know. "" after a failure, which it reports.
QString ActionGetSpecialFolder(Program &p, const QString &name);
