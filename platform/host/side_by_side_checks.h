#pragma once
// Many existence checks of one kind at once (the read of a long list). Each check costs a call
// into the kernel, which dominates a long list; a long list is cut into runs that threads look
// through side by side, each run in folders listed of its own. The answers keep the paths' order.

#include "platform/host/drives_file.h"
#include "platform/host/listed_folders.h"

#include <QStringList>

#include <vector>

namespace platform::host {

// Whether what is at each Windows path is of the kind wanted.
std::vector<bool> KindsAre(const std::vector<DriveFolder> &drives, const QStringList &paths,
                           ListedFolders::Kind wanted);

} // namespace platform::host
