#pragma once
// The button faces: round balls, letter tiles and the help window's portrait, laid out per theme
// in blocks (index t, 2t and 2t + 1, 5t + colour or group, 20t + menu face). Every accessor
// throws std::out_of_range for an index outside its array.

#include "toolkit/picture.h"

#include <vector>

class PictureArray;

namespace frmBut {

const tk::Picture &ImageMenu(int i);         // 140 of 20 x 20: 20t + MenuFace, theme tile
const tk::Picture &ImageDown(int i);         // 140 of 20 x 20: as ImageMenu, grey tile
const tk::Picture &ImageActive(int i);       // 20 of 20 x 20: MenuFace, green tile
const tk::Picture &ImageMU(int i);           // 35 of 14 x 14: 5t + ButtonColour
const tk::Picture &ImageSU(int i);           // 35 of 10 x 10: as ImageMU
const tk::Picture &ImageBU(int i);           // 35 of 20 x 20: as ImageMU
const tk::Picture &ImageMD(int i);           // 14 of 14 x 14: 2t purple, 2t + 1 pale lilac
const tk::Picture &ImageSD(int i);           // 14 of 10 x 10: as ImageMD
const tk::Picture &ImageMZ(int i);           // 7 of 14 x 14: t, dull metal (disabled)
const tk::Picture &ImageSZ(int i);           // 7 of 10 x 10: as ImageMZ
const tk::Picture &ImageBZ(int i);           // 7 of 20 x 20: as ImageMZ
const tk::Picture &ImageMX(int i);           // 7 of 14 x 14: t, X on the theme's tile
const tk::Picture &ImageMStar(int i);        // 7 of 14 x 14: t, asterisk on the theme's tile
const tk::Picture &ImageMForward(int i);     // 7 of 14 x 14: t, > on the theme's tile
const tk::Picture &ImageMBackward(int i);    // 7 of 14 x 14: t, < on the theme's tile
const tk::Picture &ImageMQChoice(int i);     // 35 of 14 x 14: 5t + ItemGroup, theme tile
const tk::Picture &ImageMQChoiceDown(int i); // 5 of 14 x 14: ItemGroup, grey tile
const tk::Picture &ImageMQSelected(int i);   // 5 of 14 x 14: ItemGroup, green tile
const tk::Picture &ImageSSpUG(int i);        // 7 of 10 x 10: t, orange ball
const tk::Picture &ImageSSpUR(int i);        // 7 of 10 x 10: t, yellow ball
const tk::Picture &ImageSSpAG(int i);        // 7 of 10 x 10: t, red ball
const tk::Picture &ImageSSpMD(int i);        // 7 of 10 x 10: t, brown ball
const tk::Picture &ImageMe(int i);           // 7 of 100 x 140: t, portrait on the theme colour

// Every array of this bank, in the order above.
std::vector<const PictureArray *> Arrays();

} // namespace frmBut
