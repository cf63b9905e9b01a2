/*
 * Implements three lists over the program's drives: a drive drop-down, a folder list of ancestors
 * and subfolders, and a file list. Each needs setFileSystem before it can act, because the
 * pointers it stores there are what every later check reads. Writing a drive or path first
 * normalises the text and checks it through RequireFolder or the drive's IsReady, and throws
 * platform::Failure before any state changes. The folder and file lists read contents through the
 * given FolderReader, or else through a HostFolderReader that each list owns.
 */
#include "toolkit/file_lists.h"

#include "platform/platform.h"
#include "toolkit/detail/folder_reading.h"
#include "toolkit/detail/list_view.h"

#include <QWidget>

#include <stdexcept>

namespace tk {

namespace {

// "e:", "E:" or a drive list's "e: [label]": a drive alone, without a folder.
bool IsDriveAlone(const QString &text) {
  // The first character must be an ASCII letter, because isLetter alone would also accept letters
  // such as "é". Surrounding blanks are ignored, so " e: " counts.
  const QStringView drive = QStringView(text).trimmed();
  if (drive.size() < 2 || drive[0].unicode() >= 128 || !drive[0].isLetter() ||
      drive[1] != QLatin1Char(':')) {
    return false;
  }
  // "E: [Data]" leaves "[Data]", which passes; "E:\Apps" leaves "\Apps", which is not bracketed,
  // so it counts as a path.
  const QStringView label = drive.mid(2).trimmed();
  return label.isEmpty() ||
         (label.size() >= 2 && label.front() == QLatin1Char('[') &&
          label.back() == QLatin1Char(']') && !label.contains(QLatin1Char('\n')) &&
          !label.contains(QLatin1Char('\r')));
}

// A drive "C" becomes "c:", the form that setFileSystem, setDrive and Refresh search for.
QString DriveEntry(const platform::Drive &drive) { return drive.DriveLetter.toLower() + ":"; }

} // namespace

// ---- DriveListBox ----

DriveListBox::DriveListBox() : ListControl(Look::DropDown) {}

DriveListBox::DriveListBox(Container &parent, int left, int top, int width, int height)
    : DriveListBox() {
  Create(parent, left, top, width, height);
}

void DriveListBox::setFileSystem(const platform::Drives &drives, platform::FileSystem &fs,
                                 const QString &startDrive) {
  // Only pointers are kept, so drives and fs must outlive this list.
  drives_ = &drives;
  fs_ = &fs;
  QStringList entries;
  for (const platform::Drive &drive : drives.List()) {
    entries.append(DriveEntry(drive));
  }
  ReplaceItems(entries);
  // "D:\Work" looks up "d:"; a drive missing from the table gives -1, and the first entry is
  // chosen instead.
  const int start = static_cast<int>(entries.indexOf(startDrive.left(1).toLower() + ":"));
  if (ListCount() > 0) {
    // The starting drive is where the list begins, not a choice: nothing runs.
    const auto change = std::move(Change);
    Change = nullptr;
    setListIndex(start >= 0 ? start : 0);
    Change = change;
  }
}

QString DriveListBox::Drive() const { return Text(); }

// Only the first character counts: "E:\Apps" and "e" both look up "e:". If the list holds
// duplicates, the last match wins.
void DriveListBox::setDrive(const QString &drive) {
  const QString entry = drive.trimmed().left(1).toLower() + ":";
  int index = -1;
  for (int i = 0; i < ListCount(); ++i) {
    if (List(i) == entry) {
      index = i;
    }
  }
  // Also throws before setFileSystem has run. The drive is checked as "E:", in upper case, and the
  // list is left untouched.
  if (index < 0 || fs_ == nullptr || !fs_->GetDrive(entry.toUpper()).IsReady) {
    throw platform::Failure("Device unavailable");
  }
  setListIndex(index);
}

void DriveListBox::Refresh() {
  if (drives_ == nullptr) {
    return;
  }
  // Read before ReplaceItems, so the old choice can be found again among the new entries.
  const QString chosen = Drive();
  QStringList entries;
  for (const platform::Drive &drive : drives_->List()) {
    entries.append(DriveEntry(drive));
  }
  ReplaceItems(entries);
  const int index = static_cast<int>(entries.indexOf(chosen));
  // A chosen drive that left the table yields -1, so no index is set. Change stays silent either
  // way.
  if (index >= 0 && index != ListIndex()) {
    const auto change = std::move(Change);
    Change = nullptr;
    setListIndex(index);
    Change = change;
  }
}

// The ListControl hook for a changed selection, which simply forwards to Change when one is set.
void DriveListBox::SelectionChanged() {
  if (Change) {
    Change();
  }
}

// ---- DirListBox ----

QString ListedFolder(const QString &path) { return NormalFolder(path, QString()); }

// The view reports rows, and those rows include the ancestor rows. A click goes to UserSelected
// and a double-click to UserOpened, each under Guarded.
DirListBox::DirListBox() : Control(ListView::MakeWidget(ListView::Kind::List), true) {
  view_ = std::make_unique<ListView>(
      *widget(), [this](int row) { Guarded([&] { UserSelected(row); }); },
      [this](int row) { Guarded([&] { UserOpened(row); }); });
  Watch(view_->mouseWidget(), true);
  // Starts with the desktop's window colours, as a system list box would.
  setBackColor(SystemWindowBackground);
  setForeColor(SystemWindowText);
}

DirListBox::DirListBox(Container &parent, int left, int top, int width, int height) : DirListBox() {
  Create(parent, left, top, width, height);
}

DirListBox::~DirListBox() = default;

void DirListBox::setFileSystem(const platform::Drives &drives, platform::FileSystem &fs,
                               const QString &startPath, FolderReader *reader) {
  drives_ = &drives;
  fs_ = &fs;
  // The host reader is built even when a reader is passed in; it is used only as the fallback.
  hostReader_ = std::make_unique<HostFolderReader>(drives);
  reader_ = reader != nullptr ? reader : hostReader_.get();
  // The normalised startPath is tried first, then each drive's root in table order, and the first
  // folder that passes RequireFolder is shown. If none passes, path_ stays as it was and nothing
  // is read. Change never runs here.
  QStringList candidates{NormalFolder(startPath, QString())};
  for (const platform::Drive &drive : drives.List()) {
    candidates.append(drive.DriveLetter.toUpper() + ":\\");
  }
  for (const QString &candidate : candidates) {
    try {
      RequireFolder(drives, fs, candidate);
    } catch (const platform::Failure &) {
      continue;
    }
    path_ = candidate;
    driveFolders_[DriveLetterOf(candidate)] = candidate;
    listIndex_ = -1;
    Read();
    return;
  }
}

void DirListBox::setPath(const QString &path) {
  if (drives_ == nullptr) {
    throw platform::Failure("Path not found");
  }
  QString folder;
  // A drive alone goes back to that drive's remembered folder: after visiting "E:\Tools", "e:
  // [Data]" gives "E:\Tools". An unvisited drive gives "E:\".
  if (IsDriveAlone(path)) {
    const QChar letter = path.trimmed()[0].toUpper();
    folder = driveFolders_.value(letter, QString(letter) + ":\\");
  } else {
    folder = NormalFolder(path, path_);
  }
  if (folder.isEmpty()) {
    throw platform::Failure("Path not found");
  }
  RequireFolder(*drives_, *fs_, folder);
  // "c:\windows" matches "C:\Windows", so the list neither rereads nor runs Change.
  if (folder.compare(path_, Qt::CaseInsensitive) == 0) {
    return;
  }
  path_ = folder;
  driveFolders_[DriveLetterOf(folder)] = folder;
  // The selection goes back to the current folder before Read redraws the rows.
  listIndex_ = -1;
  Read();
  if (Change) {
    Change();
  }
}

QString DirListBox::List(int index) const {
  const int depth = static_cast<int>(ancestors_.size());
  // With ancestors "C:\", "C:\A" and "C:\A\B" (depth 3), -1 gives "C:\A\B" and -3 gives "C:\".
  // Anything out of range gives "".
  if (index < 0 && index >= -depth) {
    return ancestors_[depth + index];
  }
  return index >= 0 && index < ListCount() ? subfolders_[index] : QString();
}

void DirListBox::setListIndex(int index) {
  if (index < -static_cast<int>(ancestors_.size()) || index >= ListCount()) {
    // Throws std::out_of_range, not platform::Failure, so the program's Failure traps do not catch
    // it.
    throw std::out_of_range("ListIndex out of range");
  }
  if (index == listIndex_) {
    return;
  }
  listIndex_ = index;
  // View row = index + depth: with depth 3, index 0 (the first subfolder) is row 3.
  view_->setCurrent(index + static_cast<int>(ancestors_.size()));
  if (Click) {
    Click();
  }
}

void DirListBox::Refresh() {
  if (drives_ != nullptr && !path_.isEmpty()) {
    Read();
  }
}

void DirListBox::Read() {
  ancestors_.clear();
  QStringList &shown = shown_;
  shown.clear();
  // The root is kept as spelled in path_. Its row shows it in lower case, as the drive list does.
  QString walked = path_.left(3); // "C:\"
  ancestors_.append(walked);
  shown.append(walked.toLower());
  int depth = 1;
  for (const QString &element : path_.mid(3).split(QLatin1Char('\\'), Qt::SkipEmptyParts)) {
    walked = WithBackslash(walked) + element;
    if (walked.endsWith(QLatin1Char('\\'))) {
      walked.chop(1);
    }
    ancestors_.append(walked);
    // Rows indent by two spaces per level: for "C:\A\B" they are "c:\", "  A", "    B", then each
    // subfolder with six spaces.
    shown.append(QString(depth * 2, QLatin1Char(' ')) + element);
    ++depth;
  }
  subfolders_.clear();
  for (const QString &name : ShownSubfolders(*reader_, path_)) {
    subfolders_.append(WithBackslash(path_) + name);
    shown.append(QString(depth * 2, QLatin1Char(' ')) + name);
  }
  // A subfolder index past the new count falls back to -1.
  if (listIndex_ >= ListCount()) {
    listIndex_ = -1;
  }
  view_->setItems(shown);
  view_->setCurrent(listIndex_ + static_cast<int>(ancestors_.size()));
}

void DirListBox::UserSelected(int row) {
  const int index = row - static_cast<int>(ancestors_.size());
  // Negative rows are ignored. Rows on ancestors give negative indexes: with depth 2, row 0 is
  // index -2, the root.
  if (row < 0 || index >= ListCount() || index == listIndex_) {
    return;
  }
  listIndex_ = index;
  if (Click) {
    Click();
  }
}

void DirListBox::UserOpened(int row) {
  // Opening the current folder's row names path_ itself, which setPath treats as no change.
  const QString folder = List(row - static_cast<int>(ancestors_.size()));
  if (folder.isEmpty()) {
    return;
  }
  try {
    setPath(folder);
  } catch (const platform::Failure &) {
    Refresh(); // the folder went away meanwhile: show what is there now
  }
}

// Click here means "the selection changed", which UserSelected reports.
void DirListBox::MouseClicked() {}

void DirListBox::Showing() {
  // Hands the view the stored rows and the current row as the list appears.
  view_->Showing(shown_, listIndex_ + static_cast<int>(ancestors_.size()));
}

// ---- FileListBox ----

FileListBox::FileListBox() : ListControl(Look::List) {}

FileListBox::FileListBox(Container &parent, int left, int top, int width, int height)
    : FileListBox() {
  Create(parent, left, top, width, height);
}

void FileListBox::setFileSystem(const platform::Drives &drives, platform::FileSystem &fs,
                                FolderReader *reader) {
  drives_ = &drives;
  fs_ = &fs;
  hostReader_ = std::make_unique<HostFolderReader>(drives);
  // The same reader fallback as the folder list.
  reader_ = reader != nullptr ? reader : hostReader_.get();
}

void FileListBox::setPath(const QString &path) {
  if (drives_ == nullptr) {
    throw platform::Failure("Path not found");
  }
  const QString folder =
      IsDriveAlone(path) ? QString(path.trimmed()[0].toUpper()) + ":\\" : NormalFolder(path, path_);
  if (folder.isEmpty()) {
    throw platform::Failure("Path not found");
  }
  RequireFolder(*drives_, *fs_, folder);
  path_ = folder;
  // Clears the items before the read, so no selection survives into the new contents.
  ReplaceItems({});
  Read();
}

void FileListBox::setPattern(const QString &pattern, bool withPrograms) {
  pattern_ = pattern;
  listsPrograms_ = withPrograms;
  // Also runs before setFileSystem or setPath; Read then does nothing, and the list stays empty.
  ReplaceItems({});
  Read();
}

void FileListBox::setFileName(const QString &name) {
  if (name.isEmpty()) {
    setListIndex(-1);
    return;
  }
  for (int i = 0; i < ListCount(); ++i) {
    // Selects the first entry that matches without regard to case.
    if (List(i).compare(name, Qt::CaseInsensitive) == 0) {
      setListIndex(i);
      return;
    }
  }
  // The selection is unchanged when nothing matches.
  throw platform::Failure("File not found");
}

void FileListBox::Refresh() { Read(); }

void FileListBox::Read() {
  // Stays empty until both setFileSystem and setPath have run.
  if (drives_ == nullptr || path_.isEmpty()) {
    return;
  }
  ReplaceItems(ShownFiles(*reader_, path_, pattern_, listsPrograms_));
}

} // namespace tk
