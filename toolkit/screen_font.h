#pragma once
// The font a control draws with. The windows were laid out for "MS Sans Serif", which Linux
// desktops lack; the faces that stand in for it there are wider, so captions were cut off in
// their boxes. That name is drawn with DejaVu Sans Condensed, shipped inside the program
// (toolkit/fonts, with its licence), whose widths fit the layout at the size it asks for.
// Another name is drawn with that face where the desktop has it, else with the application font.

#include <QFont>
#include <QString>

namespace tk {

// The face the layout's own font name stands for.
inline constexpr char LayoutFontName[] = "MS Sans Serif";

QFont ScreenFont(const QString &name, double points, bool bold, bool underline);

} // namespace tk
