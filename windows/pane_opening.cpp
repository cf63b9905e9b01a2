/*
 * Runs prepareAndShow and, on any failure except platform::Ended, resets the pane state itself
 * before reporting the bug stored in MessageKey.
 */
#include "windows/pane_opening.h"

#include "core/messages/messages.h"
#include "core/program.h"
#include "windows/program_windows.h"

void OpenPaneOrReport(Program &p, ProgramWindows &windows, tk::Form &pane, const QString &bugTag,
                      const std::function<void()> &prepareAndShow) {
  try {
    prepareAndShow();
  } catch (const platform::Ended &) {
    // Ended is passed on unchanged, so it is never reported as this pane's bug.
    throw;
  } catch (...) {
    pane.Hide();
    p.windows.OpenPaneIndex = -1;
    windows.Main.RestoreAfterPane();
    p.message.MessageKey = bugTag;
    MessageBug(p);
  }
}
