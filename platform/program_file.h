#pragma once
// Which host files this machine starts as programs. Every place that opens a file and the Add
// Item pane's Program type use this one rule, so what is listed as a program is what runs.

class QFileInfo;

namespace platform {

// A regular file the user may execute whose type, as the desktop's shared MIME database gives it,
// is a program: the name's type first, the content only where the name says nothing. A script
// named "notes.txt" or a program named "photo.jpg" is a document, as file managers take it: on
// removable volumes every file may carry the executable bit, so neither the bit nor the content
// may turn what the user sees as a document into a program that runs.
bool IsProgramFile(const QFileInfo &info);

} // namespace platform
