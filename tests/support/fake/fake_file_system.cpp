/*
 * Holds files and folders in two maps under the lower-case keys built by Key. Drive roots are not
 * stored; they exist while the referenced FakeDrives marks their drive ready, and an entry on a
 * drive that is not ready reads as absent. The helpers change state without logging. Each
 * interface method first calls Record, so a failure ordered with FailOn throws before anything
 * changes. After that it checks the path and throws Failure, or WriteRefused for writes.
 */
#include "tests/support/fake/fake_file_system.h"

#include "platform/windows_path.h"
#include "platform/write_leftovers.h"

namespace platform::fake {

namespace {

// "C:\Data\" and "c:/data/sub/.." share the key "c:\data"; a root's key is "c:". A path that
// climbs above its root has the empty key, which names nothing.
QString Key(const QString &path) {
  // A path without a drive letter is only lower-cased, so it never matches a key under a drive.
  if (path.size() < 2 || path[1] != QLatin1Char(':')) {
    return path.toLower();
  }
  const std::optional<QStringList> elements = ElementsBelowDrive(path.mid(2));
  if (!elements) {
    return {};
  }
  QString key = path.left(2).toLower();
  for (const QString &element : *elements) {
    key += QLatin1Char('\\') + element.toLower();
  }
  return key;
}

// Gives "c:\data" for "c:\data\a" and empty for the root "c:". The empty result has no parent.
QString ParentKey(const QString &key) {
  const auto cut = key.lastIndexOf(QLatin1Char('\\'));
  return cut < 0 ? QString() : key.left(cut);
}

QString NameOfKey(const QString &key) { return key.mid(key.lastIndexOf(QLatin1Char('\\')) + 1); }

// As the host reports them: a name starting with "." is hidden.
int NewAttributes(const QString &key, int kind) {
  // "c:\data\.cache" made as a folder gets Directory plus Hidden.
  return kind | (NameOfKey(key).startsWith(QLatin1Char('.')) ? Attr::Hidden : 0);
}

[[noreturn]] void Fail(const QString &what, const QString &path) {
  throw Failure((what + QLatin1String(": ") + path).toStdString());
}

} // namespace

FakeFileSystem::FakeFileSystem(const FakeDrives &drives) : drives_(drives) {}

// Accepts only keys of the form "x:" or "x:\...", so empty and relative keys never name anything.
bool FakeFileSystem::DriveReady(const QString &key) const {
  if (key.size() < 2 || key[1] != QLatin1Char(':') ||
      (key.size() > 2 && key[2] != QLatin1Char('\\'))) {
    return false;
  }
  const Drive *drive = drives_.Find(key[0]);
  return drive && drive->IsReady;
}

bool FakeFileSystem::IsRoot(const QString &key) const { return key.size() == 2 && DriveReady(key); }

bool FakeFileSystem::FolderKnown(const QString &key) const {
  if (IsRoot(key)) {
    return true;
  }
  // A folder stored on a drive set not ready is reported as missing.
  return DriveReady(key) && folders_.count(key) > 0;
}

const FakeFileSystem::Entry *FakeFileSystem::FileEntry(const QString &key) const {
  const auto found = files_.find(key);
  return DriveReady(key) && found != files_.end() ? &found->second : nullptr;
}

const FakeFileSystem::Entry &FakeFileSystem::ExistingFile(const QString &path) const {
  const Entry *entry = FileEntry(Key(path));
  if (!entry) {
    Fail(QStringLiteral("file not found"), path);
  }
  return *entry;
}

void FakeFileSystem::PutFolderKey(const QString &key) {
  // Stops at the empty key and at a root, which needs no entry. The recursion creates the
  // ancestors first. try_emplace leaves existing folders and their attributes untouched.
  if (key.isEmpty() || (key.size() == 2 && key[1] == QLatin1Char(':'))) {
    return;
  }
  PutFolderKey(ParentKey(key));
  folders_.try_emplace(key, Entry{{}, NewAttributes(key, Attr::Directory)});
}

void FakeFileSystem::PutFile(const QString &path, const QByteArray &content) {
  const QString key = Key(path);
  PutFolderKey(ParentKey(key));
  // Putting a file again replaces its attributes with fresh ones. WriteFile, by contrast, keeps
  // the old attributes.
  files_[key] = Entry{content, NewAttributes(key, Attr::Archive)};
}

void FakeFileSystem::PutText(const QString &path, const QString &text) {
  PutFile(path, text.toUtf8());
}

void FakeFileSystem::PutFolder(const QString &path) { PutFolderKey(Key(path)); }

void FakeFileSystem::Remove(const QString &path) {
  const QString key = Key(path);
  // The trailing "\" keeps "c:\database" from being removed along with "c:\data".
  const QString inside = key + QLatin1Char('\\');
  files_.erase(key);
  folders_.erase(key);
  for (auto *entries : {&files_, &folders_}) {
    std::erase_if(*entries, [&](const auto &entry) { return entry.first.startsWith(inside); });
  }
}

// Paths that are neither stored nor a root are ignored. For a root this creates an entry that
// GetFolderAttributes then reports.
void FakeFileSystem::SetAttributes(const QString &path, int attributes) {
  const QString key = Key(path);
  if (files_.count(key)) {
    files_[key].attributes = attributes;
  } else if (folders_.count(key) || IsRoot(key)) {
    folders_[key].attributes = attributes;
  }
}

// Marks the key even when nothing stands there yet.
void FakeFileSystem::SetOwnedByAnotherUser(const QString &path) { othersOwn_.insert(Key(path)); }

std::optional<QByteArray> FakeFileSystem::Content(const QString &path) const {
  // Reads the map directly, without the drive check, so a test still sees content on a drive set
  // not ready.
  const auto found = files_.find(Key(path));
  return found == files_.end() ? std::nullopt : std::optional(found->second.content);
}

QString FakeFileSystem::Text(const QString &path) const {
  const std::optional<QByteArray> content = Content(path);
  return content ? QString::fromUtf8(*content) : QString();
}

bool FakeFileSystem::HasFile(const QString &path) const { return FileEntry(Key(path)); }

bool FakeFileSystem::HasFolder(const QString &path) const { return FolderKnown(Key(path)); }

bool FakeFileSystem::FileExists(const QString &path) {
  Record(QStringLiteral("FileExists"), path);
  return HasFile(path);
}

bool FakeFileSystem::FolderExists(const QString &path) {
  Record(QStringLiteral("FolderExists"), path);
  return HasFolder(path);
}

void FakeFileSystem::CreateFolder(const QString &path) {
  Record(QStringLiteral("CreateFolder"), path);
  const QString key = Key(path);
  // Fails whether a folder or a file already holds the name.
  if (FolderKnown(key) || FileEntry(key)) {
    Fail(QStringLiteral("already exists"), path);
  }
  // Only the last level is created. A missing parent fails, unlike PutFolder.
  if (!FolderKnown(ParentKey(key))) {
    Fail(QStringLiteral("path not found"), path);
  }
  folders_[key] = Entry{{}, NewAttributes(key, Attr::Directory)};
}

void FakeFileSystem::DeleteFile(const QString &path) {
  Record(QStringLiteral("DeleteFile"), path);
  // Called only to throw "file not found" when the file is missing; its result is not used.
  ExistingFile(path);
  files_.erase(Key(path));
}

int FakeFileSystem::GetFileAttributes(const QString &path) {
  Record(QStringLiteral("GetFileAttributes"), path);
  return ExistingFile(path).attributes;
}

int FakeFileSystem::GetFolderAttributes(const QString &path) {
  Record(QStringLiteral("GetFolderAttributes"), path);
  const QString key = Key(path);
  if (!FolderKnown(key)) {
    Fail(QStringLiteral("path not found"), path);
  }
  const auto found = folders_.find(key);
  // A root with no attributes set reports plain Directory.
  return found != folders_.end() ? found->second.attributes : Attr::Directory;
}

Drive FakeFileSystem::GetDrive(const QString &driveName) {
  Record(QStringLiteral("GetDrive"), driveName);
  const std::optional<QChar> letter = DriveLetterOf(driveName);
  // A name without a recognised letter, or with a letter not in the table, fails. Readiness is not
  // checked here; it comes back in the returned IsReady.
  const Drive *drive = letter ? drives_.Find(*letter) : nullptr;
  if (!drive) {
    Fail(QStringLiteral("drive not found"), driveName);
  }
  return *drive;
}

QByteArray FakeFileSystem::ReadFile(const QString &path) {
  Record(QStringLiteral("ReadFile"), path);
  // Ownership is checked before existence, so a marked path fails on ownership even when no file
  // is there.
  if (othersOwn_.contains(Key(path))) {
    Fail(QStringLiteral("it belongs to another user"), path);
  }
  return ExistingFile(path).content;
}

void FakeFileSystem::RefuseWrites(const QString &reason, const QString &path) {
  refusals_.push_back({reason, path});
}

void FakeFileSystem::AcceptWrites() { refusals_.clear(); }

void FakeFileSystem::WriteFile(const QString &path, const QByteArray &content) {
  Record(QStringLiteral("WriteFile"), path);
  const QString key = Key(path);
  // The reasons the host's system gives.
  const auto refuse = [](const char *reason) { throw WriteRefused(reason); };
  // Refusals ordered by the test come first, in the order they were added, and then the host's own
  // checks. A refused path under a missing folder therefore reports the test's reason. An empty
  // refusal path matches every write, and paths are compared by key, so case and a trailing "\" do
  // not matter.
  for (const Refusal &refusal : refusals_) {
    if (refusal.path.isEmpty() || Key(refusal.path) == key) {
      refuse(refusal.reason.toUtf8().constData());
    }
  }
  if (FolderKnown(key)) {
    refuse("Is a directory");
  }
  if (!FolderKnown(ParentKey(key))) {
    refuse("No such file or directory");
  }
  const Entry *old = FileEntry(key);
  if (old && (old->attributes & Attr::ReadOnly)) {
    refuse("Permission denied");
  }
  if (othersOwn_.contains(key)) {
    refuse("it belongs to another user");
  }
  // An overwrite keeps the old attributes. A new file gets Archive, plus Hidden when its name
  // starts with ".".
  files_[key] = Entry{content, old ? old->attributes : NewAttributes(key, Attr::Archive)};
}

// A read of the file and a write of the copy, which fail as those would.
void FakeFileSystem::CopyFile(const QString &from, const QString &to) {
  // ReadFile runs before WriteFile, so the log shows CopyFile, then ReadFile of the source, then
  // WriteFile of the copy. A failure at either step leaves the target untouched.
  Record(QStringLiteral("CopyFile"), from);
  WriteFile(to, ReadFile(from));
}

bool FakeFileSystem::OwnedByAnotherUser(const QString &path) {
  Record(QStringLiteral("OwnedByAnotherUser"), path);
  return othersOwn_.contains(Key(path));
}

void FakeFileSystem::DeleteLeftoverWrites(const QString &path) {
  Record(QStringLiteral("DeleteLeftoverWrites"), path);
  const QString key = Key(path);
  // A path that climbs above its root removes nothing.
  if (key.isEmpty()) {
    return;
  }
  // Keys are in lower case, as the leftovers' own marks are.
  const QString folder = ParentKey(key);
  const QString name = NameOfKey(key);
  // Only files in the same folder as the path are removed, and only those IsWriteLeftoverOf
  // matches to its name. Folders are never removed.
  std::erase_if(files_, [&](const auto &file) {
    return ParentKey(file.first) == folder && IsWriteLeftoverOf(NameOfKey(file.first), name);
  });
}

} // namespace platform::fake
