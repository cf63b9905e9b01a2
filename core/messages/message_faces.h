#pragma once
// The faces of the message window's two round buttons: fixed bank pictures during start-up,
// the theme's middle round buttons (the green one when enabled) after it.

#include "toolkit/picture.h"

struct Program;

tk::Picture MessageFaceEnabled(const Program &p);
tk::Picture MessageFaceDisabled(const Program &p);
tk::Picture MessageFacePressed(const Program &p);
