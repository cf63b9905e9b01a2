#pragma once
// Translation between host paths and Windows paths through a drive table.

#include "platform/host/drives_file.h"
#include "platform/host/file_stamp.h"

#include <QStringView>
#include <QVarLengthArray>

namespace platform::host {

// The ready drive whose host folder is the longest prefix of the path wins; "/" becomes "\".
// nullopt when no ready drive holds the path or a name in it holds "\", '"', CR or LF.
std::optional<QString> HostToWindows(const std::vector<DriveFolder> &drives,
                                     const QString &hostPath);

// The letter is looked up ignoring case; each element is taken as it is when the disk has it,
// else the disk's entry that matches it ignoring case, else as written (it does not exist yet).
// ".." never climbs above the drive's folder: such a path gives nullopt, as does a drive that is
// not ready.
std::optional<QString> WindowsToHost(const std::vector<DriveFolder> &drives,
                                     const QString &windowsPath);

// A translated path with what the disk says of it, so that asking whether it is there takes no
// second look.
struct HostEntry {
  QString path;
  FileStamp stamp;
};

// The drive a Windows path names, when it is in the table and ready; null otherwise.
const DriveFolder *ReadyDriveOf(const std::vector<DriveFolder> &drives, const QString &windowsPath);

// The elements of the path below a drive (what follows "C:"), between its backslashes, empty ones
// skipped, when nothing in it needs resolving ("/", "." or ".."); false otherwise. One pass, and
// no allocation for a path of usual depth.
bool PlainElements(QStringView rest, QVarLengthArray<QStringView, 16> &elements);

// WindowsToHost, with the stamp of the path it gives.
std::optional<HostEntry> LocateOnHost(const std::vector<DriveFolder> &drives,
                                      const QString &windowsPath);

} // namespace platform::host
