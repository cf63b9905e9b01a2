#pragma once
// Writing a data file whole on the host: the content goes to a temporary file beside the file
// (named by WriteLeftoverName), is flushed to the disk and then renamed over the file, so a pulled
// drive or a killed program leaves the file either old or new, never half written. A write cut
// off before its rename leaves only the temporary file, which the start-up's cleanup removes.

#include <QByteArray>
#include <QString>

namespace platform::host {

// Writes content as the whole file at hostPath; a link is written through to the file it names.
// An existing file keeps its permissions; a new one is made with newFileMode, less the user's
// mask. False when the file could not be written: it is then as it was, no temporary file is
// left, and error (when given) holds the system's error number.
bool WriteThroughRename(const QString &hostPath, const QByteArray &content,
                        unsigned newFileMode = 0666, int *error = nullptr);

} // namespace platform::host
