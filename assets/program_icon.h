#pragma once
// The program's own icon for its windows and the notification area, drawn once on first use.

#include "toolkit/picture.h"

const tk::Picture &ProgramIcon();
