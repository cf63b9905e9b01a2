#pragma once
// Windows wildcards for the file list's patterns: "*" any run of characters, "?" any one, every
// other character itself without regard to case; "*.*" matches every name, also one without a
// dot.

#include <QString>
#include <QStringView>

namespace tk {

bool MatchesWildcard(QStringView pattern, QStringView name);

} // namespace tk
