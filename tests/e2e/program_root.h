#pragma once
// The private world a started program sees, all below one root folder: its prefix with drive C:,
// its home with the XDG folders, a runtime folder private to the user, and an xdg-open stub first
// on PATH that records what it was asked to open. The end-to-end tests and the start-up benchmark
// start the real program in it.

#include <QProcessEnvironment>
#include <QString>

namespace e2e {

class ProgramRoot {
public:
  // Makes the folders and the stub below root, which must exist.
  explicit ProgramRoot(QString root);

  QString Root() const { return root_; }
  QString Prefix() const { return root_ + QStringLiteral("/prefix"); }
  QString DriveC() const { return Prefix() + QStringLiteral("/drive_c"); }
  QString Home() const { return root_ + QStringLiteral("/home"); }
  QString ConfigHome() const { return Home() + QStringLiteral("/.config"); }
  QString Runtime() const { return root_ + QStringLiteral("/runtime"); }
  // The lines the xdg-open stub writes, one per call: its arguments joined by spaces.
  QString OpenerLog() const { return root_ + QStringLiteral("/opened"); }
  // The computer name the program is started with (the per-computer folder on a removable drive).
  static QString ComputerName() { return QStringLiteral("E2EPC"); }

  // The environment of a program started on the X display: the desktop's own session left out.
  QProcessEnvironment Environment(const QString &display) const;

private:
  QString root_;
};

// Writes a whole file, making its folder first; false when it could not.
bool WriteWholeFile(const QString &path, const QByteArray &content);

} // namespace e2e
