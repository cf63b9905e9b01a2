#include "toolkit/color.h"

#include <QGuiApplication>
#include <QPalette>

namespace tk {

QColor ToQColor(Color c) {
  if (IsSystemColor(c)) {
    // Only the button-text colour is used by the program; other indexes fall back to it too.
    return QGuiApplication::palette().color(QPalette::ButtonText);
  }
  return QColor(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF),
                static_cast<int>((c >> 16) & 0xFF));
}

} // namespace tk
