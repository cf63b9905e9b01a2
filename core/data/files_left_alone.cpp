/*
 * Keeps the run's set of data files left alone (DataFilesLeftAlone) and reads a data file only
 * when it is not in that set, adding it there when the read fails.
 */
#include "core/data/files_left_alone.h"

#include "core/messages/messages.h"
#include "core/program.h"

std::optional<QByteArray> ReadDataFile(Program &p, const QString &file) {
  if (DataFileLeftAlone(p, file)) {
    return std::nullopt;
  }
  try {
    return p.platform.fs.ReadFile(file);
  } catch (const platform::Failure &) {
    LeaveDataFileAlone(p, file, QStringLiteral("MessageDataFileUnreadable"), file);
    return std::nullopt;
  }
}

void LeaveDataFileAlone(Program &p, const QString &file, const QString &key,
                        const QString &subject) {
  // A file already in the set returns here, so the user is told only once.
  if (DataFileLeftAlone(p, file)) {
    return;
  }
  LeaveDataFileAloneSilently(p, file);
  // The message goes through MessageProcessBeforeBar until the main window is loaded.
  if (p.ui.MainLoaded()) {
    MessageProcessNaming(p, key, subject);
  } else {
    MessageProcessBeforeBar(p, key, subject);
  }
}

void LeaveDataFileAloneSilently(Program &p, const QString &file) {
  p.settings.DataFilesLeftAlone.insert(file);
}

bool DataFileLeftAlone(const Program &p, const QString &file) {
  return p.settings.DataFilesLeftAlone.contains(file);
}
