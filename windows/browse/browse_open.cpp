// The Open pane's open button: the panes close first, then the chosen file opens.

#include "core/commands/launchers.h"
#include "core/data/folder_paths.h"
#include "core/messages/messages.h"
#include "core/program.h"
#include "windows/browse/frm_browse.h"
#include "windows/program_windows.h"

void frmBrowse::PictureSelectOK_Click() {
  const QString target = WithBackslash(DirWork.Path()) + FileWork.FileName();

  w_.Panes.Close();

  if (const QString failure = ActionProgramStartA(p_, target); !failure.isEmpty()) {
    p_.message.MessageKey = failure;
    MessageBug(p_);
  }
}
