#include "toolkit/color.h"

#include <QGuiApplication>
#include <QPalette>

namespace tk {

QColor ToQColor(Color c) {
  if (IsSystemColor(c)) {
    // The controls' default colours are system colours too; an index without a counterpart in
    // the desktop's palette takes the button-text colour.
    const QPalette palette = QGuiApplication::palette();
    switch (c) {
    case SystemWindowBackground:
      return palette.color(QPalette::Base);
    case SystemWindowText:
      return palette.color(QPalette::Text);
    case SystemHighlight:
      return palette.color(QPalette::Highlight);
    case SystemHighlightText:
      return palette.color(QPalette::HighlightedText);
    case SystemButtonFace:
      return palette.color(QPalette::Button);
    default:
      return palette.color(QPalette::ButtonText);
    }
  }
  return QColor(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF),
                static_cast<int>((c >> 16) & 0xFF));
}

} // namespace tk
