#pragma once
// A folder only the user can enter, for what no other user may see or replace: the user's
// runtime folder when it is one, else a folder of the program's own in the temporary folder.

#include <QString>

#include <optional>

namespace platform::host {

// The runtime folder ($XDG_RUNTIME_DIR) when it is an absolute path to a folder of this user's
// that no one else may enter; else <temporary folder>/pexolar-<user id>, made with mode 0700 when
// missing. nullopt when neither can be had: the name is taken by a link, a file, another user's
// folder, or a folder others may enter (whatever they left in it while they could is not to be
// trusted).
std::optional<QString> PrivateFolder();

// Whether the host folder is a folder (not a link to one) owned by this user that no one else
// may enter.
bool IsPrivateFolder(const QString &hostFolder);

} // namespace platform::host
