#pragma once
// The main bar's two always-on-top operations: the window stays above all others, or takes its
// normal place again. Each traps and reports its own failures.

#include "toolkit/control.h"

struct Program;

void ActionAlwaysOnTopOn(Program &p, tk::HWnd hWnd);
void ActionAlwaysOnTopOff(Program &p, tk::HWnd hWnd);
