#include "toolkit/text_compare.h"

namespace tk {

QString FoldCase(const QString &text) { return text.toCaseFolded(); }

int CompareIgnoringCase(const QString &a, const QString &b) {
  return QString::compare(FoldCase(a), FoldCase(b), Qt::CaseSensitive);
}

} // namespace tk
