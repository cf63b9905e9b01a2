#include "core/data/file_saves.h"

#include "core/messages/messages.h"
#include "core/program.h"

#include <QStringList>

namespace {

QString Named(const QString &file, const SettingsState::FileNotSaved &notSaved) {
  return file + QStringLiteral("\r\n(") + notSaved.reason + QLatin1Char(')');
}

// Before the bar shows (the family file at the first start), the message is placed on its own.
void Tell(Program &p, const QString &key, const QStringList &files) {
  MessageState &m = p.message;
  const int noMainWindow = m.MessageNoMainWindow;
  if (!p.ui.MainVisible()) {
    m.MessageNoMainWindow = -1;
  }
  MessageProcessNaming(p, key, files.join(QStringLiteral("\r\n\r\n")));
  m.MessageNoMainWindow = noMainWindow;
}

} // namespace

void NoteFileNotSaved(Program &p, const QString &file, const platform::WriteRefused &refused) {
  // Told once: a file refused again keeps its told mark, whatever the reason now.
  p.settings.FilesNotSaved[file].reason = QString::fromLocal8Bit(refused.what());
}

void NoteFileSaved(Program &p, const QString &file) { p.settings.FilesNotSaved.erase(file); }

void TellFilesNotSaved(Program &p) {
  QStringList untold;
  for (auto &[file, notSaved] : p.settings.FilesNotSaved) {
    if (!notSaved.told) {
      untold << Named(file, notSaved);
      notSaved.told = true;
    }
  }
  if (!untold.isEmpty()) {
    Tell(p, QStringLiteral("MessageFileNotSaved"), untold);
  }
}

void TellFilesNotSavedAtExit(Program &p) {
  QStringList files;
  for (const auto &[file, notSaved] : p.settings.FilesNotSaved) {
    files << Named(file, notSaved);
  }
  if (!files.isEmpty()) {
    Tell(p, QStringLiteral("MessageFilesNotSavedAtExit"), files);
  }
}
