#include "core/messages/message_trap.h"
#include "core/messages/messages.h"
#include "core/program.h"
#include "core/startup/startup_steps.h"

namespace {

const QLatin1Char Backslash('\\');

// The buffer the Windows folder is asked into holds 254 characters and its end.
constexpr int WindowsFolderBufferSize = 255;

} // namespace

QString AtStartMyPath(Program &p) {
  QString folder = p.platform.system.AppFolder();
  // A folder that lies on no drive of the drive table has no path at all: the drive table's file
  // is what to mend, not the program file's name.
  if (folder.isEmpty()) {
    p.message.MessageKey = QStringLiteral("MessageNoDriveHoldsTheProgram");
    MessageEnd(p);
  }
  if (!folder.endsWith(Backslash)) {
    folder += Backslash;
  }
  p.start.AppExePath = folder + ProgramFileName;
  // Any file of the fixed name will do; the running file's own name is not compared.
  if (!p.platform.fs.FileExists(p.start.AppExePath)) {
    p.message.MessageKey = QStringLiteral("MessageProgFileNameChanged");
    MessageEnd(p);
  }
  return folder;
}

QString AtStartPathRoot(Program &p, const QString &path) {
  QString root;
  MessageTrap(p, QStringLiteral("Pexolar:Bug:AtStartPathRoot"), [&] {
    const auto separator = path.indexOf(Backslash);
    if (separator >= 0) {
      root = path.left(separator + 1);
    }
  });
  return root;
}

void AtStartSysPath(Program &p) {
  MessageTrap(p, QStringLiteral("Pexolar:Bug:AtStartSysPath"), [&] {
    QString path(WindowsFolderBufferSize, QLatin1Char(' '));
    const QString folder = p.platform.system.WindowsFolder();
    if (!folder.isEmpty() && folder.size() < WindowsFolderBufferSize) {
      path = folder;
      if (!path.endsWith(Backslash)) {
        path += Backslash;
      }
    }
    p.start.WindowsDirPath = path;
    p.start.WindowsDirPathLen = static_cast<int>(path.size());
  });
}
