#include "platform/program_file.h"

#include <QFile>
#include <QFileInfo>

namespace platform {

bool IsProgramFile(const QFileInfo &info) {
  if (!info.isFile() || !info.isExecutable()) {
    return false;
  }
  QFile file(info.absoluteFilePath());
  if (!file.open(QIODevice::ReadOnly)) {
    return false;
  }
  const QByteArray start = file.read(4);
  return start == "\x7f"
                  "ELF" ||
         start.startsWith("#!");
}

} // namespace platform
