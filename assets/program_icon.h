#pragma once
// The program's own icon for its windows and the notification area, drawn once on first use, and
// as a picture file for a desktop that shows it beside a shortcut.

#include "toolkit/picture.h"

#include <QByteArray>

const tk::Picture &ProgramIcon();

// The same icon at the size desktops show launchers at, as the bytes of a PNG file.
QByteArray ProgramIconFile();
