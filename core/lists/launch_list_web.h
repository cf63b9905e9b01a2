#pragma once
// Adding a web address from the main bar's web pane.

#include <QString>

struct Program;

// The main bar's method for Enter in a web-pane box with both boxes filled: checks the URL box,
// then the name box, each refusal emptying its own box, and adds the item when both pass.
void MainAddWebURL(Program &p);
// Adds (name, url) to the Web URL list, empties the web pane's boxes, enables the group's
// QuickLauncher button and empties the command box. A name or address that no list file could
// hold is refused with "MessageUnstorableCharacter" and nothing changes.
void ActionListAddWeb(Program &p, const QString &name, const QString &url);
