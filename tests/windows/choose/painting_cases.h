#pragma once
// The two themes the pane window's painting tests paint in, with the colours each gives, and what
// painting may not touch: for every control of a window, whether it is enabled and visible, its
// place and size, and the caption of a label or frame.

#include "toolkit/toolkit.h"

#include <QString>

#include <ostream>
#include <tuple>
#include <vector>

struct ThemeCase {
  int t;
  tk::Color back, text, accent;
  bool dark;
};

inline std::ostream &operator<<(std::ostream &out, const ThemeCase &c) {
  return out << "theme " << c.t;
}

inline const ThemeCase LightTheme{1, tk::RGB(230, 230, 230), tk::RGB(80, 80, 80),
                                  tk::RGB(30, 30, 160), false};
inline const ThemeCase DarkTheme{4, tk::RGB(30, 30, 160), tk::RGB(230, 230, 230),
                                 tk::RGB(0, 255, 0), true};

using Layout = std::vector<std::tuple<bool, bool, int, int, int, int, QString>>;

inline void CollectLayout(const tk::Container &container, Layout &layout) {
  for (const tk::Control *control : container.Children()) {
    QString caption;
    if (const auto *label = dynamic_cast<const tk::Label *>(control))
      caption = label->Caption();
    else if (const auto *frame = dynamic_cast<const tk::Frame *>(control))
      caption = frame->Caption();
    layout.emplace_back(control->Enabled(), control->Visible(), control->Left(), control->Top(),
                        control->Width(), control->Height(), caption);
    if (const auto *inner = dynamic_cast<const tk::Container *>(control))
      CollectLayout(*inner, layout);
  }
}

inline Layout LayoutOf(const tk::Container &window) {
  Layout layout;
  CollectLayout(window, layout);
  return layout;
}
