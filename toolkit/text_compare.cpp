#include "toolkit/text_compare.h"

namespace tk {

namespace {

// An ASCII character folds to one ASCII character (A to Z become a to z, the rest stay). Folding
// goes character by character, so texts that agree up to a character beyond ASCII compare as
// the folds of what follows there; only that rest needs the full fold.
constexpr char16_t FirstBeyondAscii = 0x80;

char16_t FoldAscii(char16_t c) { return c >= u'A' && c <= u'Z' ? c + (u'a' - u'A') : c; }

} // namespace

QString FoldCase(const QString &text) { return text.toCaseFolded(); }

int CompareIgnoringCase(const QString &a, const QString &b) {
  const qsizetype common = std::min(a.size(), b.size());
  const char16_t *x = reinterpret_cast<const char16_t *>(a.constData());
  const char16_t *y = reinterpret_cast<const char16_t *>(b.constData());
  for (qsizetype i = 0; i < common; ++i) {
    if (x[i] >= FirstBeyondAscii || y[i] >= FirstBeyondAscii) {
      return QString::compare(FoldCase(a.sliced(i)), FoldCase(b.sliced(i)), Qt::CaseSensitive);
    }
    const char16_t fx = FoldAscii(x[i]);
    const char16_t fy = FoldAscii(y[i]);
    if (fx != fy) {
      return int(fx) - int(fy);
    }
  }
  // Everything folds into at least one code unit, so the longer text folds longer too.
  return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

bool StartsWithIgnoringCase(const QString &text, const QString &prefix) {
  const char16_t *x = reinterpret_cast<const char16_t *>(text.constData());
  const char16_t *y = reinterpret_cast<const char16_t *>(prefix.constData());
  for (qsizetype i = 0; i < prefix.size(); ++i) {
    if (i == text.size()) {
      return false;
    }
    if (x[i] >= FirstBeyondAscii || y[i] >= FirstBeyondAscii) {
      return FoldCase(text.sliced(i)).startsWith(FoldCase(prefix.sliced(i)));
    }
    if (FoldAscii(x[i]) != FoldAscii(y[i])) {
      return false;
    }
  }
  return true;
}

} // namespace tk
