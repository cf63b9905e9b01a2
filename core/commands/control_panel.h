#pragma once
// The Control Panel applets the "c." code starts, by lower-cased name.

#include <QString>

#include <optional>

// The command line that starts the applet, exactly as it is to be started; nullopt for a name
// that is not in the table.
std::optional<QString> ControlPanelCommandLine(const QString &lowerName);
