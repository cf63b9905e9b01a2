#pragma once
// Painting the message window in theme t (0 to 6) after start-up: colours and pictures only. It
// traps its own failures and reports its bug tag; what it painted before a failure stays.

struct Program;
class frmMessage;

void ThemeApplyOnMessage(Program &p, frmMessage &window, int t);
