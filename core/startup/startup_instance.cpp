#include "core/messages/message_trap.h"
#include "core/messages/messages.h"
#include "core/program.h"
#include "core/startup/startup_steps.h"

void AtStartPrevInstance(Program &p) {
  const QString title = p.start.AppTitle;
  MessageTrap(p, QStringLiteral("Pexolar:Bug:AtStartPrevInstance"), [&] {
    // While it searches, this copy must not find itself.
    p.start.AppTitle = QStringLiteral("BypassThisInstance");
    using PreviousInstance = platform::System::PreviousInstance;
    const PreviousInstance found = p.platform.system.ActivatePreviousInstance(title);
    if (found == PreviousInstance::Activated) {
      p.platform.system.EndNow(0);
    }
    if (found == PreviousInstance::GateUnusable) {
      p.start.InstanceGateUnusable = -1;
    }
  });
  // Also after a failed search: a copy left under another title could never be found by a later
  // start, and two copies would run side by side.
  p.start.AppTitle = title;
}

void AtStartLockDataFolder(Program &p) {
  using Lock = platform::System::DataFolderLock;
  // Data that cannot be written need no lock (nor could one be made there): a second copy cannot
  // overwrite them either.
  if (p.start.DataFolderReadOnly != 0) {
    return;
  }
  bool gateWorks = p.start.InstanceGateUnusable == 0;
  if (!p.settings.DataLockPath.isEmpty()) {
    switch (p.platform.system.LockDataFolder(p.settings.DataLockPath)) {
    case Lock::InUse:
      p.message.MessageKey = QStringLiteral("MessageDataFolderInUse");
      MessageEnd(p);
      return;
    case Lock::InUseByAnotherUser:
      p.message.MessageKey = QStringLiteral("MessageDataFolderLockedByAnotherUser");
      p.message.MessageSubject = p.settings.DataLockPath;
      MessageEnd(p);
      return;
    case Lock::Unavailable:
      gateWorks = false;
      break;
    case Lock::Held:
      break;
    }
  }
  if (!gateWorks) {
    MessageProcessBeforeBar(p, QStringLiteral("MessageInstanceGateUnusable"));
  }
}
