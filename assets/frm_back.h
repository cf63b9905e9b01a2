#pragma once
// The window panels of the panel-shaped windows: one per theme (index t), 450 x 721, flat in the
// theme's window colour with a raised, bevelled edge; and the decoration of the Launch List pane's
// lower area, one per theme, 411 x 136: the five group colours as balls on a sunken panel.
// Out-of-range indexes throw std::out_of_range.

#include "toolkit/picture.h"

#include <vector>

class PictureArray;

namespace frmBack {

const tk::Picture &ImageBack(int t);
const tk::Picture &ImagePicture(int t);

// Every array of this bank, in the order above.
std::vector<const PictureArray *> Arrays();

} // namespace frmBack
