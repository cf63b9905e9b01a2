#pragma once
// Which host files this machine runs as programs. The launcher starts such a file itself and the
// Add Item pane lists it as a program, whatever its name, so both use this one rule.

class QFileInfo;

namespace platform {

// A regular file the user may execute whose content is a program (ELF) or a script ("#!"). On
// removable volumes every file may carry the executable bit, so the bit alone would take
// documents for programs.
bool IsProgramFile(const QFileInfo &info);

} // namespace platform
