#pragma once
// The class of the program's windows (WM_CLASS on X11): the program's name. A desktop entry that
// starts the program names it (StartupWMClass), so that the desktop shows the entry's icon on the
// windows and counts them as the entry's.

#include <QFileInfo>
#include <QString>

namespace platform::host {

inline const QString WindowClass = QStringLiteral("Pexolar");

// Whether the program file a desktop entry starts is this program: its file name is the class
// with ".exe", the one name the program runs under.
inline bool StartsThisProgram(const QString &hostPath) {
  return QFileInfo(hostPath).fileName() == WindowClass + QStringLiteral(".exe");
}

} // namespace platform::host
