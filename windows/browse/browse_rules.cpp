// The pane's public checks: which attributes and extensions may not be listed.

#include "core/program.h"
#include "windows/browse/frm_browse.h"

#include <QStringList>

namespace {

// The one refusal key both checks return; an empty QString means the item may be listed.
const QString Unsafe = QStringLiteral("MessageXXUnsafeItem");

} // namespace

QString frmBrowse::ActAllowAttr(int attr) {
  // Each value is compared whole, so 2 + 4 = 6, for example, is not refused.
  return attr == 2 || attr == 4 || attr == 8 || attr == 128 ? Unsafe : QString();
}

QString frmBrowse::ActAllowExt(const QString &ext) {
  // Built on the first call and kept. Matching is exact and case-sensitive, so callers pass the
  // extension in lower case without its dot, as "bat".
  static const QStringList refused = {
      QStringLiteral("cmd"), QStringLiteral("bat"), QStringLiteral("dll"), QStringLiteral("drv"),
      QStringLiteral("inf"), QStringLiteral("ini"), QStringLiteral("iso"), QStringLiteral("js"),
      QStringLiteral("obj"), QStringLiteral("ocx"), QStringLiteral("rat"), QStringLiteral("reg"),
      QStringLiteral("sct"), QStringLiteral("shs"), QStringLiteral("stf"), QStringLiteral("sys"),
      QStringLiteral("vbe"), QStringLiteral("vbs"), QStringLiteral("vxd"), QStringLiteral("wsf"),
      QStringLiteral("wsh")};
  return refused.contains(ext, Qt::CaseSensitive) ? Unsafe : QString();
}
