// Finding a running program's path by dragging from the find-path button onto one of its
// windows: the press captures the mouse, a 100 ms tick records the window under the cursor, and
// the release puts the executable of that window's process into the path box.

#include "core/messages/message_trap.h"
#include "core/messages/messages.h"
#include "core/processes/cls_active_process.h"
#include "core/program.h"
#include "windows/browse/frm_browse.h"

void frmBrowse::PictureFindPath_MouseDown() {
  MessageTrap(p_, QStringLiteral("Bug-Pexolar-FindExecutableDown"), [&] {
    PictureFindPath.setPicture(p_.theme.PicMidDown);
    if (FindPath.FindDragActive != 0)
      return; // another button pressed during the drag: the drag goes on
    PictureFindPath.setPicture(p_.theme.PicMidUp.at(ButtonRed));

    clsActiveProcess processes(p_.platform.system);
    const int count = processes.GetActiveProcess();
    FindPath.ProcessExeNames.assign(static_cast<std::size_t>(count) + 2, QString());
    FindPath.ProcessIds.assign(static_cast<std::size_t>(count) + 2, 0);
    for (int i = 1; i <= count; ++i) {
      FindPath.ProcessExeNames[static_cast<std::size_t>(i)] = processes.szExeFile(i);
      FindPath.ProcessIds[static_cast<std::size_t>(i)] = processes.th32ProcessID(i);
    }
    FindPath.ProcessCount = count;

    tk::SetCapture(PictureFindPath.hWnd());
    FindPath.WindowUnderCursor = 0;
    setMousePointer(tk::vbNoDrop);
    FindPath.FindDragActive = -1;
    TimerFindPath.setEnabled(true);
  });
}

void frmBrowse::TimerFindPath_Timer() {
  FindPath.CursorPoint = tk::GetCursorPos();
  // Screen positions beyond 16 bits are not supported; they wrap.
  FindPath.CursorX = static_cast<std::int16_t>(FindPath.CursorPoint.x());
  FindPath.CursorY = static_cast<std::int16_t>(FindPath.CursorPoint.y());
  FindPath.WindowUnderCursor =
      p_.platform.system.WindowFromPoint(FindPath.CursorX, FindPath.CursorY);
}

void frmBrowse::PictureFindPath_MouseUp() {
  MessageTrap(p_, QStringLiteral("Bug-Pexolar-FindExecutableUp"), [&] {
    TimerFindPath.setEnabled(false);
    FindPath.FindDragActive = 0;
    setMousePointer(tk::vbDefault);
    PictureFindPath.setPicture(p_.theme.PicMidUp.at(ButtonGreen));
    // The capture goes before anything that can fail: kept, it would take every click of the
    // desktop, the buttons of the bug report's message included.
    if (tk::GetCapture() == PictureFindPath.hWnd())
      tk::ReleaseCapture();

    platform::System &system = p_.platform.system;
    const int pid = system.WindowProcessId(FindPath.WindowUnderCursor);
    const QString path = system.ExecutablePath(pid).value_or(QString());
    FindPath.ProcessCount = 0;
    FindPath.ProcessExeNames.clear();
    FindPath.ProcessIds.clear();

    if (!path.isEmpty()) {
      TextAddPath.setText(path); // its change handler enables the name box
      if (TextAddName.Enabled())
        TextAddName.SetFocus();
    } else {
      p_.message.MessageKey = QStringLiteral("MessageExePathNotFound");
      MessageProcess(p_);
    }
  });
}
