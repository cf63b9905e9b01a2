#pragma once
// Preparing and showing a pane next to the main bar, such that a failure leaves no pane open:
// the pane window hidden, OpenPaneIndex -1, the bar back at its Top from before the pane and
// always-on-top following its option, and the procedure's bug offered. Without this, the bar's
// next press of the pane's button would close a pane that is not shown.

#include <QString>

#include <functional>

namespace tk {
class Form;
} // namespace tk

struct Program;
struct ProgramWindows;

void OpenPaneOrReport(Program &p, ProgramWindows &windows, tk::Form &pane, const QString &bugTag,
                      const std::function<void()> &prepareAndShow);
