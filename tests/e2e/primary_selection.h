#pragma once
// Reading the text a program selected: on X a selection made with the mouse becomes the display's
// primary selection, which any client can ask its owner for.

#include <QString>

#include <optional>

namespace e2e {

// The primary selection's text as its owner gives it; nullopt when the display cannot be reached,
// nothing is selected, or the owner does not answer in time.
std::optional<QString> PrimarySelection(const QString &display);

} // namespace e2e
