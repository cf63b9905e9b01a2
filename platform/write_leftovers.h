#pragma once
// The temporary file a whole-file write goes through before its rename over the file, and what a
// write cut off before that rename leaves behind: the file's name behind a dot, then
// ".pexolar-write-" and six lower-case letters or digits, such as
// ".ListWeb.Tolvane.pexolar-write-k3x9q0". No file of the user's is named so, so the start-up's
// cleanup removes those and nothing else: never "ListWeb.Tolvane.backup" nor "Set.Tolvane.2024v1".
// The cleanup of a data file also takes those of the files named after it by further endings,
// which the program writes beside it (its damaged copies, ".ListWeb.Tolvane.damaged.pexolar-
// write-k3x9q0").

#include <QString>
#include <QStringView>

namespace platform {

// The temporary name beside fileName; sixCharacters are lower-case letters or digits.
QString WriteLeftoverName(QStringView fileName, QStringView sixCharacters);
// Whether entry is such a name for fileName, or for fileName followed by "." and more, case
// counting.
bool IsWriteLeftoverOf(QStringView entry, QStringView fileName);

} // namespace platform
