#pragma once
// The file-system object in memory. Paths are Windows paths compared ignoring case; a trailing
// "\" on a folder is ignored. The root of every ready drive of the drive table exists.

#include "platform/platform.h"
#include "tests/support/fake/fake_drives.h"
#include "tests/support/fake/fake_recorder.h"

#include <map>
#include <set>
#include <vector>

namespace platform::fake {

class FakeFileSystem : public FileSystem, public Recorder {
public:
  explicit FakeFileSystem(const FakeDrives &drives);

  // Test helpers. They are not recorded and create missing parent folders.
  void PutFile(const QString &path, const QByteArray &content);
  void PutText(const QString &path, const QString &text); // stored as UTF-8
  void PutFolder(const QString &path);
  void Remove(const QString &path); // a file, or a folder with everything in it
  // Of a file or folder put before, or of a drive's root (a write-protected drive).
  void SetAttributes(const QString &path, int attributes);
  // What stands at the path (a file, a folder, a link there) is another user's from now on.
  void SetOwnedByAnotherUser(const QString &path);
  std::optional<QByteArray> Content(const QString &path) const; // nullopt: no such file
  QString Text(const QString &path) const;                      // null when no such file
  bool HasFile(const QString &path) const;
  bool HasFolder(const QString &path) const;
  // From now on, writes of every file, or of the one named, are refused with the system's reason
  // ("No space left on device"), until AcceptWrites.
  void RefuseWrites(const QString &reason, const QString &path = {});
  void AcceptWrites();

  bool FileExists(const QString &path) override;
  bool FolderExists(const QString &path) override;
  void CreateFolder(const QString &path) override;
  void DeleteFile(const QString &path) override;
  int GetFileAttributes(const QString &path) override;
  int GetFolderAttributes(const QString &path) override;
  Drive GetDrive(const QString &driveName) override;
  QByteArray ReadFile(const QString &path) override;
  void WriteFile(const QString &path, const QByteArray &content) override;
  // Removes the files named as the host's cut-off writes leave them (write_leftovers.h).
  void DeleteLeftoverWrites(const QString &path) override;
  void CopyFile(const QString &from, const QString &to) override;
  bool OwnedByAnotherUser(const QString &path) override;

private:
  struct Entry {
    QByteArray content;
    int attributes = 0;
  };
  bool DriveReady(const QString &key) const; // the key names a path on a known, ready drive
  bool IsRoot(const QString &key) const;
  bool FolderKnown(const QString &key) const;
  const Entry *FileEntry(const QString &key) const;
  // The file at the path; throws "file not found" when there is none.
  const Entry &ExistingFile(const QString &path) const;
  void PutFolderKey(const QString &key);

  struct Refusal {
    QString reason;
    QString path;
  };

  const FakeDrives &drives_;
  std::vector<Refusal> refusals_;
  std::map<QString, Entry> files_;
  std::map<QString, Entry> folders_;
  std::set<QString> othersOwn_; // keys
};

} // namespace platform::fake
