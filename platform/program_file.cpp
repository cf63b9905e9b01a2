#include "platform/program_file.h"

#include <QFileInfo>
#include <QMimeDatabase>

namespace platform {

namespace {

// Machine programs and scripts all descend from the executable type; the ".exe" name is the
// program name of Windows, which the family's programs built for this machine keep.
bool IsProgramType(const QMimeType &type) {
  return type.inherits(QStringLiteral("application/x-executable")) ||
         type.inherits(QStringLiteral("application/x-ms-dos-executable"));
}

} // namespace

bool IsProgramFile(const QFileInfo &info) {
  if (!info.isFile() || !info.isExecutable()) {
    return false;
  }
  // The default match is the desktop's: a name with a known type decides, the content only
  // settles a name that says nothing.
  return IsProgramType(QMimeDatabase().mimeTypeForFile(info));
}

} // namespace platform
