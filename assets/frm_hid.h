#pragma once
// The background strips of the two bar-shaped windows: raised, bevelled bars 31 pixels high in
// each theme's window colour, one per theme (index t). Out-of-range indexes throw
// std::out_of_range.

#include "toolkit/picture.h"

#include <vector>

class PictureArray;

namespace frmHid {

const tk::Picture &ImageBackZero(int t); // 40 x 31
const tk::Picture &ImageBackMain(int t); // 470 x 31
const tk::Picture &ImageBackWeb(int t);  // 495 x 31
const tk::Picture &ImageQBackS(int t);   // 20 x 31
const tk::Picture &ImageQBackM(int t);   // 121 x 31
const tk::Picture &ImageQBackB(int t);   // 651 x 31

// Every array of this bank, in the order above.
std::vector<const PictureArray *> Arrays();

} // namespace frmHid
