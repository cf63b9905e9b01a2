#include "core/messages/messages.h"
#include "core/program.h"
#include "core/startup/startup_steps.h"
#include "platform/failure_log.h"

QString AtStartDriveType(Program &p, const QString &root) {
  int type = platform::Unknown;
  try {
    type = p.platform.fs.GetDrive(platform::FileSystem::GetDriveName(root)).DriveType;
  } catch (const platform::Ended &) {
    throw;
  } catch (...) {
    // Without a drive to ask there is no way to run: the file-system object is missing or
    // broken, or the program lies on a network path.
    platform::LogTrappedFailure(QStringLiteral("MessageNeedSriptRuntime"));
    p.message.MessageKey = QStringLiteral("MessageNeedSriptRuntime");
    MessageEnd(p);
    return {};
  }
  switch (type) {
  case platform::Removable:
    p.start.RunningFromRemovable = -1;
    return {};
  case platform::Fixed:
    p.start.RunningFromRemovable = 0;
    return {};
  case platform::CdRom:
    return QStringLiteral("MessageMediaCDRom");
  default:
    return QStringLiteral("MessageMediaUnknown");
  }
}
